/*
 * Builds the three-faced booster button and hands its parts to a BoosterSelectView. The root is
 * switched off before the view is added and on again after the last reference and text key is set,
 * so the view wakes fully wired. The faces fill the same rectangle, and nothing here picks which
 * one shows.
 */
#include "Content/UI/BoosterButtonLayout.h"

#include <string>

#include "Content/UI/UIBuilder.h"
#include "Platform/Engine/Localization.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/UI/Booster/BoosterSelectView.h"
#include "UtilityFramework/Extensions/UIRectExtension.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::Vector2;

constexpr Vector2 kButtonSize{300, 300};

// The faces differ only in name and tint. The tint goes to both the image and initColor, which
// keeps the button's starting colour equal to what is drawn.
BaseButton* Face(RectTransform& root, std::string name, Engine::Color tint) {
  RectTransform* rt = UIBuilder::Rect(std::move(name), &root, {0, 0}, kButtonSize);
  UIRectExtension::StretchFullParent(*rt);
  rt->sceneObject().AddComponent<Engine::Image>()->SetColor(tint);
  UIBuilder::Decoration("Icon", *rt, {0, 30}, {180, 180});
  auto* button = rt->sceneObject().AddComponent<BaseButton>();
  button->clickScaleEffect = true;
  button->initColor = tint;
  return button;
}

}  // namespace

Game::BoosterSelectView* BoosterButtonLayout::Build(RectTransform& parent, EPowerUpType type, Vector2 offset) {
  RectTransform* root =
      UIBuilder::Rect("Booster" + std::string(Engine::Enum<EPowerUpType>::Name(type)), &parent, offset, kButtonSize);
  root->sceneObject().SetActive(false);
  auto* view = root->sceneObject().AddComponent<Game::BoosterSelectView>();
  view->type = type;
  view->lockButton = Face(*root, "LockButton", {0.45f, 0.45f, 0.45f, 1.0f});
  // A child of the locked face, so it shows and hides with it, as the tick does with the selected
  // face.
  UIBuilder::Decoration("Padlock", view->lockButton->transform(), {0, 30}, {96, 96});
  view->unselectButton = Face(*root, "UnselectButton", Engine::Color::white());
  view->selectButton = Face(*root, "SelectButton", {0.55f, 1.0f, 0.55f, 1.0f});
  UIBuilder::Decoration("Tick", view->selectButton->transform(), {110, 110}, {80, 80});

  // On the root, not on a face, so the text and the plus mark don't depend on which face is
  // active.
  view->amountText = UIBuilder::Label("AmountText", *root, "", {0, -105}, {280, 70}, 44);
  view->imagePlus = &UIBuilder::Decoration("ImagePlus", *root, {115, -105}, {70, 70})->sceneObject();

  // The hint floats above the button and hides itself when tapped.
  RectTransform* hint = UIBuilder::Rect("Guide", root, {0, 260}, {520, 160});
  hint->sceneObject().AddComponent<Engine::Image>();
  UIBuilder::Label(
      "Text", *hint,
      type == EPowerUpType::BIGGER ? "Start bigger with your free booster!" : "Play longer with your free booster!",
      {0, 0}, {500, 140}, 38);
  auto* hintButton = hint->sceneObject().AddComponent<Engine::Button>();
  hint->sceneObject().SetActive(false);
  // Only the matching field is set. Every type but BIGGER is treated as the time booster, here and
  // in the hint's text, so a third kind needs a branch in both places.
  if (type == EPowerUpType::BIGGER)
    view->guideBiggerButton = hintButton;
  else
    view->guideMoreTimeButton = hintButton;

  const std::string collection(Engine::Localization::kDefaultCollection);
  view->conditionLevelLocalizedString.SetReference(collection, kConditionKey);
  view->boosterSelectFreeLocalizedString.SetReference(collection, kFreeKey);
  view->screenName = "pre_play";
  root->sceneObject().SetActive(true);
  return view;
}

}  // namespace Content
