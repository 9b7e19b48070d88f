// A UI element that shows a string in a font at a size, tinted by its colour. Nothing is laid
// out: the text is state for game code and tests to read.
#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/UI/Graphic.h"

namespace Engine {

// A font as a named handle; shared by the texts that use it.
struct Font {
  std::string name;
};

class Text : public Graphic {
  ENGINE_COMPONENT("Engine.Text")

 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  const std::shared_ptr<Font>& font() const { return _font; }
  void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
  // In points; at least 0.
  int fontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size < 0 ? 0 : size; }

 private:
  std::string _text;
  std::shared_ptr<Font> _font;
  int _fontSize = 14;
};

}  // namespace Engine
