// The swallowable prop templates, registered by path "Props/<name>": at least one for every
// requirement from 1 (people, hydrants) to 20 (the tower). Each template's root carries its box
// collider (bots and the chaos pull find a prop through the collider's own object), a renderer of
// the same box, a FallingObject with equal player and bot requirements, and one disposal variant.
// The root's origin is the centre of the box's base, so a prop at rest stands at y = 0.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector.h"
#include "Scripts/Define/UniqueObject.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"

namespace Content {

enum class PropDisposal { Deactivable, Destroyable, Respawnable };

struct PropKind {
  std::string_view name;
  int requirement;
  // Width (x), height (y) and depth (z) of the box.
  Engine::Vector3 size;
  Game::FallingObject::FallingObjectType type;
  Game::FallingObject::DMObjectType dmType;
  Game::UniqueObject unique;
  PropDisposal disposal;
  // The free tag HasObjectTag finds.
  std::string_view tag;
  Engine::Color color;
};

class PropTemplates {
 public:
  // Every kind, by rising requirement.
  static std::span<const PropKind> Kinds();
  // "Props/" + name.
  static std::string Path(std::string_view name);
  static void Register();
};

}  // namespace Content
