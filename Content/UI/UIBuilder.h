// Small builders the content's UI templates share.
#pragma once

#include <string>

#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/Vector.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"

namespace Content {

class UIBuilder {
 public:
  // A child rectangle of `size` whose centre sits `offset` from the parent's centre.
  static Engine::RectTransform* Rect(std::string name, Engine::Transform* parent, Engine::Vector2 offset,
                                     Engine::Vector2 size);
  // An image that lets taps through to what lies under it.
  static Engine::Image* Decoration(std::string name, Engine::Transform& parent, Engine::Vector2 offset,
                                   Engine::Vector2 size);
  // A text that lets taps through.
  static Engine::Text* Label(std::string name, Engine::Transform& parent, std::string text, Engine::Vector2 offset,
                             Engine::Vector2 size, int fontSize);
  // A button that bounces on click: an image with its label over it (none when the text is empty).
  static BaseButton* Button(std::string name, Engine::Transform& parent, std::string text, Engine::Vector2 offset,
                            Engine::Vector2 size);
  // A full-screen root that dims what lies under it, holding a centred box of `boxSize`, which is
  // given back through `box`.
  static Engine::RectTransform* DimmedRoot(std::string name, Engine::Vector2 boxSize, Engine::RectTransform*& box);
};

}  // namespace Content
