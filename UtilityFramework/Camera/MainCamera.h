// The scene's handle on the main camera: a shake that always comes back to where the camera was
// first taken, and screen points of world points also behind the camera (for indicators that
// point at things off screen).
#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Vector.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"

class MainCamera : public SingletonBehaviour<MainCamera> {
  ENGINE_COMPONENT("MainCamera")

 public:
  // The main camera as taken when this woke; null when there was none or it is gone.
  Engine::Camera* camera() const { return _camera.Get(); }
  Engine::Vector3 originPos() const { return _originPos; }
  bool initiated() const { return _initiated; }

  // Half a second of fading shake, then back at originPos.
  void Shake();
  // A point on or behind the camera plane is first moved just in front of it, along the view
  // direction, so it lands on the side of the screen it lies towards. (0, 0) without a camera.
  Engine::Vector2 WorldToScreenPointProjected(Engine::Vector3 worldPos) const;

 protected:
  void Awake() override { Init(); }

 private:
  void Init();

  Engine::Ref<Engine::Camera> _camera;
  Engine::Vector3 _originPos;
  bool _initiated = false;
};
