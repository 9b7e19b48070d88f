// Keeps its object behind and above a target, easing toward that place and turning toward the
// target after every frame's updates.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Camera.h"

namespace Game {

class CameraSmoothFollow : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.CameraSmoothFollow")

 public:
  // ---- editor-set values
  Engine::Ref<Engine::Transform> target;
  float distance = 10.0f;
  float height = 5.0f;
  float fov = 60.0f;
  float rotationDamping = 0.0f;
  float heightDamping = 0.0f;
  float zoom = 1.0f;  // stored, not read
  Engine::Ref<Engine::Camera> camera;

  void SetZoom(float z) { zoom = z; }
  void SetHeight(float h) { height = h; }
  void SetDistance(float d) { distance = d; }
  // Also applied to the camera, when there is one.
  void SetFov(float f);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::Transform* _cachedTransform = nullptr;
};

}  // namespace Game
