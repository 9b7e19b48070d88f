/*
 * Takes the main camera and its position once on waking; shakes and projections then work from
 * that stored camera.
 */
#include "UtilityFramework/Camera/MainCamera.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Tween.h"

void MainCamera::Init() {
  if (_initiated) return;
  Engine::Camera* cam = Engine::Camera::main();
  if (!cam) Engine::Log::Warning("MainCamera->Init. Camera.main == null");
  _camera = cam;
  if (cam) _originPos = cam->transform().position();
  // Set even when no camera was found, so Init does not try again.
  _initiated = true;
}

void MainCamera::Shake() {
  Engine::Camera* cam = _camera.Get();
  if (!cam) return;
  Engine::Ref<Engine::Transform> target = &cam->transform();
  const Engine::Vector3 origin = _originPos;
  // The callback holds a Ref because the camera may be gone when the shake ends.
  Engine::DOShakePosition(cam->transform(), 0.5f, 0.5f, 10, 90.0f, true).OnComplete([target, origin] {
    if (Engine::Transform* t = target.Get()) t->SetPosition(origin);
  });
}

Engine::Vector2 MainCamera::WorldToScreenPointProjected(Engine::Vector3 worldPos) const {
  const Engine::Camera* cam = _camera.Get();
  if (!cam) return Engine::Vector2::zero();
  const Engine::Vector3 forward = cam->transform().forward();
  const float g = Engine::Vector3::Dot(forward, worldPos - cam->transform().position());
  // For a point 10 behind, g is -10 and the shift is 10.1 forward, leaving it 0.1 in front.
  if (g <= 0.0f) worldPos += forward * (-1.01f * g);
  return cam->WorldToScreenPoint(worldPos);
}
