/*
 * Resets the prop's position and offset, then hands its adapter a spline.
 */
#include "Scripts/View/Controller/Movables/MovablePrespawn.h"

#include "Platform/Engine/Log.h"
#include "Scripts/View/Controller/Movables/MovableSplineAdapter.h"

namespace Game {

void MovablePrespawn::Start() {
  MovableSplineAdapter* adapter = GetComponent<MovableSplineAdapter>();
  // Without an adapter there is nothing to place, so it warns and stops.
  if (!adapter) {
    Engine::Log::Warning("MovableComponent not found on " + name());
    return;
  }
  for (int pass = 0; pass < kPasses; ++pass) {
    adapter->transform().SetPosition(Engine::Vector3::zero());
    adapter->SetXOffset(0.0f);
    // Passes null when the list is empty.
    adapter->SetSpline(references.GetRandomSpline());
  }
}

}  // namespace Game
