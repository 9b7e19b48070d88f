/*
 * Names the layers and derives the collision matrix from a rule on groups. PlaceOf sorts a layer
 * number into a group and, for vortel layers, an owner; Meet decides for two such places; Setup
 * applies the answer to each pair of layers. Collide runs the same rule, so it agrees with what
 * Setup writes.
 */
#include "Content/ProjectLayers.h"

#include <string>

#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Scripts/Define/Layers.h"

namespace Content {

namespace {

using Game::Layers;

// Must match the span from VORTEL0 to IN_VORTEL6, three layers per vortel, which PlaceOf tests.
constexpr int kVortelCount = 7;

enum class Group { World, OnGround, Vortel, AlternateVortel, InVortel, InvisibleWall };

struct Place {
  Group group;
  int vortel;  // the owning vortel's index, for the three vortel groups
};

Place PlaceOf(int layer) {
  if (layer == Layers::ON_GROUND) return {Group::OnGround, -1};
  if (layer == Layers::INVISIBLE_WALL) return {Group::InvisibleWall, -1};
  if (layer >= Layers::VORTEL0 && layer <= Layers::IN_VORTEL6) {
    // The vortel layers repeat in threes, so the remainder picks the group and the quotient the
    // vortel. Layer 16 with VORTEL0 at 9 has offset 7: remainder 1 is AlternateVortel, quotient 2
    // is vortel 2.
    const int offset = layer - Layers::VORTEL0;
    const Group groups[] = {Group::Vortel, Group::AlternateVortel, Group::InVortel};
    return {groups[offset % 3], offset / 3};
  }
  // Layers without a rule of their own end up here, unnamed ones included.
  return {Group::World, -1};
}

// The matrix of the header, one row per group against the column's group.
bool Meet(Place a, Place b) {
  switch (a.group) {
    case Group::World:
    case Group::InvisibleWall:
      return b.group == Group::World || b.group == Group::OnGround || b.group == Group::InvisibleWall;
    case Group::OnGround:
      return b.group == Group::World || b.group == Group::OnGround || b.group == Group::InvisibleWall ||
             b.group == Group::Vortel;
    case Group::Vortel:
      // Answered before the owners are compared, so the Vortel layers of two different vortels
      // meet.
      if (b.group == Group::OnGround || b.group == Group::Vortel) return true;
      return (b.group == Group::AlternateVortel || b.group == Group::InVortel) && a.vortel == b.vortel;
    case Group::AlternateVortel:
    case Group::InVortel:
      return b.group == Group::Vortel && a.vortel == b.vortel;
  }
  return false;
}

}  // namespace

bool ProjectLayers::Collide(int a, int b) { return Meet(PlaceOf(a), PlaceOf(b)); }

void ProjectLayers::Setup() {
  Engine::LayerMask::SetLayerName(Layers::X4_MAP, "X4Map");
  Engine::LayerMask::SetLayerName(Layers::CARBODY, "CarBody");
  Engine::LayerMask::SetLayerName(Layers::MASK, "Mask");
  Engine::LayerMask::SetLayerName(Layers::ON_GROUND, "OnGround");
  for (int i = 0; i < kVortelCount; ++i) {
    const std::string index = std::to_string(i);
    Engine::LayerMask::SetLayerName(Layers::VORTEL0 + 3 * i, "Vortel" + index);
    Engine::LayerMask::SetLayerName(Layers::ALTERNATE_VORTEL0 + 3 * i, "AlternateVortel" + index);
    Engine::LayerMask::SetLayerName(Layers::IN_VORTEL0 + 3 * i, "InVortel" + index);
  }
  Engine::LayerMask::SetLayerName(Layers::IN_GAME_ADS, "InGameAds");
  Engine::LayerMask::SetLayerName(Layers::INVISIBLE_WALL, "InvisibleWall");
  // Starting at b = a covers each pair once, including a layer with itself; the rule is symmetric.
  // The result is negated because the engine call takes whether to ignore the pair.
  for (int a = 0; a < Engine::LayerMask::kLayerCount; ++a)
    for (int b = a; b < Engine::LayerMask::kLayerCount; ++b)
      Engine::Physics::IgnoreLayerCollision(a, b, !Collide(a, b));
}

}  // namespace Content
