// A horizontal plane through a transform, and where a screen point's ray meets it.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Geometry.h"

namespace Game {

class CameraPlane : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.CameraPlane")

 public:
  // Nothing reads it.
  float m_PlaneDistance = 10.0f;
  Engine::Ref<Engine::Camera> m_Camera;
  Engine::Plane m_Plane;

  Engine::Transform* PlaneTransform() const { return _planeTransform.Get(); }
  void SetPlaneTransform(Engine::Transform* t) { _planeTransform = t; }

  // Activating refreshes the plane; deactivating does nothing.
  void Activate(bool active);
  // Through the plane transform's position, facing world up.
  void RefreshPlane();
  // The world point where the camera's ray through the screen point meets the plane; zero when
  // the ray runs parallel to it or meets it at or behind the camera.
  Engine::Vector3 ScreenPointToPlanePoint(Engine::Vector3 screenPoint);

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Transform> _planeTransform;
};

}  // namespace Game
