/*
 * Creates the rectangles, images, labels and buttons from which popup templates are put together.
 * Rect does the placing for the other builders, which add their components to the object it
 * returns; DimmedRoot alone also makes stretched rectangles. Parents are set at creation, so the
 * order of calls is also the order of siblings.
 */
#include "Content/UI/UIBuilder.h"

#include <utility>

#include "UtilityFramework/Extensions/UIRectExtension.h"

namespace Content {

Engine::RectTransform* UIBuilder::Rect(std::string name, Engine::Transform* parent, Engine::Vector2 offset,
                                       Engine::Vector2 size) {
  Engine::RectTransform* rt = Engine::RectTransform::Create(std::move(name), parent);
  // A size delta equals the real size only while the anchors meet in one point; with stretched
  // anchors it would be added to the parent's size.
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

BaseButton* UIBuilder::Button(std::string name, Engine::Transform& parent, std::string text, Engine::Vector2 offset,
                              Engine::Vector2 size) {
  Engine::RectTransform* rt = Rect(std::move(name), &parent, offset, size);
  rt->sceneObject().AddComponent<Engine::Image>();
  // The label turns its raycast target off, so taps on the words reach the button's image.
  if (!text.empty()) Label("Text", *rt, std::move(text), {0, 0}, size, 52);
  auto* button = rt->sceneObject().AddComponent<BaseButton>();
  button->clickScaleEffect = true;
  return button;
}

// The dim layer is made before the box, so it is drawn beneath it. Whatever `box` pointed to
// before the call is overwritten.
Engine::RectTransform* UIBuilder::DimmedRoot(std::string name, Engine::Vector2 boxSize, Engine::RectTransform*& box) {
  Engine::RectTransform* root = Engine::RectTransform::Create(std::move(name));
  UIRectExtension::StretchFullParent(*root);
  Engine::RectTransform* dim = Engine::RectTransform::Create("DimBackground", root);
  UIRectExtension::StretchFullParent(*dim);
  dim->sceneObject().AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.7f});
  box = Rect("Content", root, {0, 0}, boxSize);
  box->sceneObject().AddComponent<Engine::Image>();
  return root;
}

}  // namespace Content
