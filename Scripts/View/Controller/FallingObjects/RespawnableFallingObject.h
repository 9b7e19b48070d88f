// A prop that remembers where it stood. Nothing brings it back, so it is disposed of like the
// others.
#pragma once

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector.h"
#include "Scripts/View/Controller/FallingObjects/FallingObjectBehaviour.h"

namespace Game {

class RespawnableFallingObject : public FallingObjectBehaviour {
  ENGINE_COMPONENT("Game.RespawnableFallingObject")

 public:
  // Seconds before a respawn; nothing reads it.
  static constexpr float DELAY_TO_RESPAWN = 30.0f;

  void DisableObject() override;
  void ForceDisableObject() override;
  void HandleOnDisableCompleted() override;

  Engine::Vector3 savedPosition() const { return _savedPosition; }
  Engine::Quaternion savedRotation() const { return _savedRotation; }

 protected:
  void Start() override;

 private:
  // Back where it stood, colliders on. Nothing calls it.
  void Respawn();

  Engine::Vector3 _savedPosition;
  Engine::Quaternion _savedRotation;
};

}  // namespace Game
