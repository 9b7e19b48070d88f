/*
 * Passes path, offset, speed and position on to the spline controller that Awake looked up. The
 * path is also held in _cachedSpline, so RemoveSpline can clear the controller's path and
 * RestoreSpline can set it again.
 */
#include "Scripts/View/Controller/Movables/MovableSplineAdapter.h"

#include "Platform/Engine/Log.h"

namespace Game {

Engine::SplineController* MovableSplineAdapter::ControllerOrWarn() const {
  Engine::SplineController* controller = _splineController.Get();
  if (!controller) Engine::Log::Warning("SplineController not found on " + name());
  return controller;
}

void MovableSplineAdapter::SetSpline(std::shared_ptr<const Engine::Spline> spline) {
  // Copied before the move below empties the argument, and before the controller is looked up, so
  // a path given without a controller is still there for RestoreSpline.
  _cachedSpline = spline;
  if (Engine::SplineController* controller = ControllerOrWarn()) controller->SetSpline(std::move(spline));
}

void MovableSplineAdapter::SetXOffset(float offset) {
  _xOffset = offset;
  if (Engine::SplineController* controller = ControllerOrWarn()) controller->SetOffset(offset);
}

void MovableSplineAdapter::SetSpeed(float speed) {
  if (Engine::SplineController* controller = ControllerOrWarn()) controller->SetSpeed(speed);
}

void MovableSplineAdapter::SetInitialPosition(float position) {
  if (Engine::SplineController* controller = ControllerOrWarn()) controller->SetPosition(position);
}

void MovableSplineAdapter::RemoveSpline() {
  // Only the controller loses its path; _cachedSpline stays untouched.
  if (Engine::SplineController* controller = _splineController.Get()) controller->SetSpline(nullptr);
}

void MovableSplineAdapter::RestoreSpline() {
  if (Engine::SplineController* controller = _splineController.Get()) controller->SetSpline(_cachedSpline);
}

void MovableSplineAdapter::ResetMovablePosition() {
  if (!_cachedTransform) _cachedTransform = &transform();
}

}  // namespace Game
