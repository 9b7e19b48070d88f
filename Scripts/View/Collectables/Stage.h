// A stage of collectables of an earlier design: its children show exactly while it is active.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Collectables/Collectable.h"

namespace Game {

class Stage : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Stage")

 public:
  bool active = false;
  int Level = 1;
  bool firstStage = false;
  float radius = 20.0f;
  float outerRadius = 30.0f;
  int count = 40;
  // The collectable template.
  Engine::Ref<Collectable> objectPrefab;

  bool IsActive() const { return active; }
  void SetIsActive(bool value);
  void ActivateStage() { SetIsActive(true); }
  void DeactivateStage() { SetIsActive(false); }

 protected:
  void Start() override;

 private:
  void Apply();
};

}  // namespace Game
