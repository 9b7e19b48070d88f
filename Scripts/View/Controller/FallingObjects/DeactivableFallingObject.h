// A prop disposed of like any other that also announces its disposal on a static event, and whose
// spin is stopped when it is enabled again.
#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Scripts/View/Controller/FallingObjects/FallingObjectBehaviour.h"

namespace Game {

class DeactivableFallingObject : public FallingObjectBehaviour {
  ENGINE_COMPONENT("Game.DeactivableFallingObject")

 public:
  // Raised with the prop and 2 after each disposal.
  static Engine::Event<DeactivableFallingObject*, int>& onDisabled();

  void DisableObject() override;
  void ForceDisableObject() override;
  void HandleOnDisableCompleted() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Ref<Engine::Rigidbody> _rigid;
};

}  // namespace Game
