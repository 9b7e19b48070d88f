// Immediate-mode GUI as a recording: labels drawn during OnGUI are kept, for the frame, in call
// order, for tests and debug overlays to read. Rectangles are in GUI space (pixels from the
// screen's top-left corner).
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Geometry.h"

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct GUIStyle {
  // 0: the default size.
  int fontSize = 0;
  Color textColor = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
};

struct GUILabel {
  Rect position;
  std::string text;
  GUIStyle style;
};

class GUI {
 public:
  static void Label(Rect position, std::string text);
  static void Label(Rect position, std::string text, const GUIStyle& style);
  // The labels drawn in the current frame (the last one stepped, between frames).
  static std::vector<GUILabel> labels();
  // The interface's current tint (white unless set), which overlays restore after drawing.
  static Color color();
  static void SetColor(Color color);
};

}  // namespace Engine
