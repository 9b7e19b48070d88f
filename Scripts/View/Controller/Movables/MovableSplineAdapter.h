// Drives a movable prop through the spline controller on its object: path, side offset, speed
// and position, keeping the last path so that it can be taken away and given back.
#pragma once

#include <memory>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Splines/Spline.h"

namespace Game {

class MovableSplineAdapter : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MovableSplineAdapter")

 public:
  // Each stores what it is given and hands it to the controller; without a controller it warns.
  void SetSpline(std::shared_ptr<const Engine::Spline> spline);
  void SetXOffset(float offset);
  void SetSpeed(float speed);
  void SetInitialPosition(float position);
  // Without a controller these do nothing.
  void RemoveSpline();
  void RestoreSpline();
  void ResetMovablePosition();

  Engine::SplineController* splineController() const { return _splineController.Get(); }
  const std::shared_ptr<const Engine::Spline>& cachedSpline() const { return _cachedSpline; }
  Engine::Transform* cachedTransform() const { return _cachedTransform.Get(); }
  float xOffset() const { return _xOffset; }

 protected:
  void Awake() override { _splineController = GetComponent<Engine::SplineController>(); }

 private:
  Engine::SplineController* ControllerOrWarn() const;

  Engine::Ref<Engine::SplineController> _splineController;
  std::shared_ptr<const Engine::Spline> _cachedSpline;
  Engine::Ref<Engine::Transform> _cachedTransform;
  float _xOffset = 0.0f;
};

}  // namespace Game
