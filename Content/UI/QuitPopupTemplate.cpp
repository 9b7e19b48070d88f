/*
 * Builds the quit question as a full-screen root with a dimmed backdrop and a box of text and two
 * buttons, and registers the builder under kPath. The popup component on the root holds the box
 * and both buttons; no click handler is attached here.
 */
#include "Content/UI/QuitPopupTemplate.h"

#include <string>

#include "Content/UI/UIBuilder.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/UI/QuitPopup.h"
#include "UtilityFramework/Extensions/UIRectExtension.h"

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::Vector2;

BaseButton* MakeButton(Engine::Transform& parent, std::string name, std::string text, Vector2 offset) {
  RectTransform* rt = UIBuilder::Rect(std::move(name), &parent, offset, {360, 140});
  rt->sceneObject().AddComponent<Engine::Image>();
  UIBuilder::Label("Text", *rt, std::move(text), {0, 0}, {360, 140}, 56);
  auto* button = rt->sceneObject().AddComponent<BaseButton>();
  button->clickScaleEffect = true;
  return button;
}

Engine::SceneObject* Build() {
  RectTransform* root = RectTransform::Create("QuitPopup");
  UIRectExtension::StretchFullParent(*root);
  // Made before the box, because later siblings are drawn over earlier ones; the other way round
  // the backdrop would darken the question.
  RectTransform* dim = RectTransform::Create("DimBackground", root);
  UIRectExtension::StretchFullParent(*dim);
  dim->sceneObject().AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.7f});

  RectTransform* box = UIBuilder::Rect("Content", root, {0, 0}, {900, 600});
  box->sceneObject().AddComponent<Engine::Image>();
  UIBuilder::Label("Text", *box, "Do you want to quit the game?", {0, 120}, {800, 200}, 60);
  auto* popup = root->sceneObject().AddComponent<Game::QuitPopup>();
  popup->uiLayer = EUILayer::Popup;
  // The box alone, so the backdrop stays outside the safe area and can cover the whole screen.
  popup->safeArea = box;
  popup->enterAnimation = true;
  // Offsets 420 apart with buttons 360 wide leave a gap of 60 between them.
  popup->yesButton = MakeButton(*box, "YesButton", "Yes", {-210, -170});
  popup->noButton = MakeButton(*box, "NoButton", "No", {210, -170});
  return &root->sceneObject();
}

}  // namespace

void QuitPopupTemplate::Register() { Engine::Templates::Register(kPath, Build); }

}  // namespace Content
