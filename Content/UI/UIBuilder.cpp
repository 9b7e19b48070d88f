#include "Content/UI/UIBuilder.h"

#include <utility>

namespace Content {

Engine::RectTransform* UIBuilder::Rect(std::string name, Engine::Transform* parent, Engine::Vector2 offset,
                                       Engine::Vector2 size) {
  Engine::RectTransform* rt = Engine::RectTransform::Create(std::move(name), parent);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(offset);
  return rt;
}

Engine::Image* UIBuilder::Decoration(std::string name, Engine::Transform& parent, Engine::Vector2 offset,
                                     Engine::Vector2 size) {
  auto* image = Rect(std::move(name), &parent, offset, size)->sceneObject().AddComponent<Engine::Image>();
  image->SetRaycastTarget(false);
  return image;
}

Engine::Text* UIBuilder::Label(std::string name, Engine::Transform& parent, std::string text, Engine::Vector2 offset,
                               Engine::Vector2 size, int fontSize) {
  auto* label = Rect(std::move(name), &parent, offset, size)->sceneObject().AddComponent<Engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace Content
