#include "Scripts/View/Controller/Camera/CameraPlane.h"

namespace Game {

void CameraPlane::Awake() {
  _planeTransform = &transform();
  m_Camera = GetComponent<Engine::Camera>();
}

void CameraPlane::Activate(bool active) {
  if (active) RefreshPlane();
}

void CameraPlane::RefreshPlane() {
  if (Engine::Transform* t = _planeTransform.Get()) m_Plane = Engine::Plane(Engine::Vector3::up(), t->position());
}

Engine::Vector3 CameraPlane::ScreenPointToPlanePoint(Engine::Vector3 screenPoint) {
  RefreshPlane();
  Engine::Camera* camera = m_Camera.Get();
  if (!camera) return Engine::Vector3::zero();
  const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  float enter = 0.0f;
  // Raycast is false both for a parallel ray and for a meeting point that is not ahead.
  if (!m_Plane.Raycast(ray, enter)) return Engine::Vector3::zero();
  return ray.GetPoint(enter);
}

}  // namespace Game
