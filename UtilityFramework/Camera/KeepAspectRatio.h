// Keeps its camera's picture at 16:9: pillar bars on wider screens, letter-box bars on narrower
// ones, updated every frame.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Camera.h"

class KeepAspectRatio : public Engine::Behaviour {
  ENGINE_COMPONENT("KeepAspectRatio")

 public:
  static constexpr float kTargetAspect = 1.777778f;

  Engine::Camera* camera() const { return _camera.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Camera> _camera;
};
