// An editor tool: copies the settings of props onto the props of a second set that stand at the
// same places (within a tolerance), so a rebuilt map keeps its tuning.
#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"

namespace Game {

class FallingObjectSyncTool : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.FallingObjectSyncTool")

 public:
  static constexpr std::string_view kMenuEntry = "Sync FallingObjects";

  std::vector<Engine::Ref<Engine::Transform>> inputTransforms;
  std::vector<Engine::Ref<Engine::Transform>> outputTransforms;
  float positionTolerance = 0.01f;
  std::vector<Engine::Ref<FallingObject>> inputSyncedObjects;

  // Each input prop's data goes to the first output prop within the tolerance (inclusive), in
  // list order; an output near several inputs ends with the last one's.
  void SyncFallingObjects();
  void CopyFallingObjectData(FallingObject& from, FallingObject& to);
};

}  // namespace Game
