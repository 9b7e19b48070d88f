// Fits its rect transform to the screen's safe area (clear of notches and rounded corners),
// through anchors, as a child of a full-screen canvas. Follows changes of the safe area or the
// screen size in its Update.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Geometry.h"

namespace Engine {

class SafeAreaPanel : public Behaviour {
  ENGINE_COMPONENT("Engine.SafeAreaPanel")

 public:
  // The safe area last applied, in screen pixels.
  Rect appliedSafeArea() const { return _applied; }
  // Applies the current safe area now.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void Update() override;

 private:
  Rect _applied;
  Vector2 _screenSize;
};

}  // namespace Engine
