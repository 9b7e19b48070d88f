// The frame-time meter drawn by the framework's FPS overlays: a smoothed frame time shown as
// "20.0 ms (50 fps)" in a green label at the top left.
#pragma once

#include <optional>
#include <string>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/UI/GUI.h"

namespace Shared::Utilities {

class FrameTimeMeter {
 public:
  // Sets up the label: rectangle (10, 10, 100, 20), green, font size from the screen height.
  void Init();
  // Moves the smoothed time 10 % of the way to this frame's time, unless the game is paused.
  void Tick();
  // Draws the label (nothing before Init).
  void Draw() const;
  std::string Label() const;
  float deltaTime() const { return _deltaTime; }

 private:
  float _deltaTime = 0.0f;
  std::optional<Engine::GUIStyle> _style;
  Engine::Rect _rect;
};

}  // namespace Shared::Utilities
