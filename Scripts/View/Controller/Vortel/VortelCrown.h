// The crown over a vortel: it spins about its own up axis and keeps a scale between a tenth and
// full size, whatever the vortel's size.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Transform.h"

namespace Game {

class VortelCrown : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.VortelCrown")

 public:
  struct EditorReferences {
    // Degrees per second.
    float rotationSpeed = 0.0f;
    Engine::Ref<Engine::Transform> crownTransform;
  };

  EditorReferences references;

  // The crown's local scale becomes the ratio, held within [0.1, 1], on every axis.
  void SetSize(float ratio);

 protected:
  void Update() override;
};

}  // namespace Game
