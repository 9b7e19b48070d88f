// One map of the earlier map design: its ids, scene, pictures, missions and the props a belly can
// show falling. Nothing in the running game reads it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/SceneObject.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Legacy/Mission.h"

namespace Game::Maps {

class MapParameters {
 public:
  static constexpr std::string_view kFullName = "Game.Maps.MapParameters";

  std::string id;
  std::string mapName;
  std::string gameScene;
  std::shared_ptr<Engine::Sprite> loadingSprite;
  std::shared_ptr<Engine::Sprite> shopPreview;
  std::vector<std::shared_ptr<Mission>> specificMissions;
  std::vector<Engine::Ref<Engine::SceneObject>> bellyFallObjects;
  std::vector<Engine::Ref<FallingObject>> bellyFallingObjects;

  float InitialXPos() const { return _initialXPos; }
  void SetInitialXPos(float value) { _initialXPos = value; }

  // A uniform pick of bellyFallingObjects; null when there are none.
  FallingObject* GetRandomBellyObject() const;
  // A uniform pick among the props whose player requirement is at most maxLevel; null when none is.
  FallingObject* GetRandomBellyObject(int maxLevel) const;

 private:
  float _initialXPos = 0.0f;
};

}  // namespace Game::Maps
