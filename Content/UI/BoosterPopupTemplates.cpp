/*
 * Builds the two booster popups as object trees and registers each builder under its path. Both
 * follow one pattern: DimmedRoot returns the root and sets box to the content area, the popup
 * component goes on the root, and the visible parts go into the box while the popup's fields keep
 * pointers to them. Looks that exclude each other share one position and are left on, so something
 * has to switch between them later.
 */
#include "Content/UI/BoosterPopupTemplates.h"

#include "Content/UI/BoosterButtonLayout.h"
#include "Content/UI/UIBuilder.h"
#include "Platform/Engine/Localization.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Scripts/View/UI/Booster/BoosterBuyPopup.h"
#include "Scripts/View/UI/Booster/BoosterSelectPopup.h"

namespace Content {

namespace {

using Engine::RectTransform;

Engine::SceneObject* BuildBuyPopup() {
  // Set by DimmedRoot through its last parameter; the code below dereferences box, so it must not
  // stay null.
  RectTransform* box = nullptr;
  RectTransform* root = UIBuilder::DimmedRoot("BoosterBuyPopup", {900, 1000}, box);
  auto* popup = root->sceneObject().AddComponent<Game::BoosterBuyPopup>();
  popup->uiLayer = EUILayer::Popup;
  popup->safeArea = box;
  popup->enterAnimation = true;
  UIBuilder::Label("Title", *box, "Get more boosters", {0, 400}, {800, 120}, 64);
  popup->closeButton = UIBuilder::Button("CloseButton", *box, "X", {380, 430}, {120, 120});
  popup->biggerIcon = &UIBuilder::Decoration("BiggerIcon", *box, {0, 130}, {320, 320})->sceneObject();
  // Same place and size as the other icon, so with both active they overlap.
  popup->moreTimeIcon = &UIBuilder::Decoration("MoreTimeIcon", *box, {0, 130}, {320, 320})->sceneObject();
  popup->buyButton = UIBuilder::Button("BuyButton", *box, "", {-200, -300}, {360, 160});
  UIBuilder::Decoration("Coin", popup->buyButton->transform(), {-100, 0}, {90, 90});
  // A child of the buy button, like the coin, so hiding or moving the button takes the price
  // along.
  popup->priceText = UIBuilder::Label("PriceText", popup->buyButton->transform(), "", {40, 0}, {220, 140}, 56);
  popup->adsButton = UIBuilder::Button("AdsButton", *box, "Free", {200, -300}, {360, 160});
  return &root->sceneObject();
}

Engine::SceneObject* BuildSelectPopup() {
  RectTransform* box = nullptr;
  RectTransform* root = UIBuilder::DimmedRoot("BoosterSelectPopup", {960, 1300}, box);
  auto* popup = root->sceneObject().AddComponent<Game::BoosterSelectPopup>();
  popup->uiLayer = EUILayer::Popup;
  popup->safeArea = box;
  popup->enterAnimation = true;
  popup->tittleText = UIBuilder::Label("TittleText", *box, "", {0, 560}, {800, 120}, 72);
  popup->tittleLocalizedString.SetReference(std::string(Engine::Localization::kDefaultCollection),
                                            BoosterPopupTemplates::kTitleKey);
  popup->closeButton = UIBuilder::Button("CloseButton", *box, "X", {410, 590}, {120, 120});
  popup->playNormal = &UIBuilder::Decoration("PlayNormal", *box, {0, 250}, {700, 360})->sceneObject();
  popup->playHard = &UIBuilder::Decoration("PlayHard", *box, {0, 250}, {700, 360})->sceneObject();
  // Belongs to PlayHard, so it disappears with the hard look; the hint below is a child of the box
  // and has to be hidden by itself.
  UIBuilder::Label("HardText", popup->playHard->transform(), "Hard level", {0, 0}, {600, 120}, 64);

  // The hint sits over the hard look and goes once tapped.
  RectTransform* hint = UIBuilder::Rect("GuideHardButton", box, {0, 470}, {700, 140});
  hint->sceneObject().AddComponent<Engine::Image>();
  UIBuilder::Label("Text", *hint, "Hard level: more to swallow, same time!", {0, 0}, {680, 120}, 40);
  popup->guideHardButton = hint->sceneObject().AddComponent<Engine::Button>();
  hint->sceneObject().SetActive(false);

  RectTransform* boosters = UIBuilder::Rect("Boosters", box, {0, -170}, {900, 320});
  // The buttons are 300 wide and their offsets 400 apart, which leaves a gap of 100. The returned
  // views are not stored in the popup here.
  BoosterButtonLayout::Build(*boosters, EPowerUpType::BIGGER, {-200, 0});
  BoosterButtonLayout::Build(*boosters, EPowerUpType::MORE_TIME, {200, 0});
  popup->goButton = UIBuilder::Button("GoButton", *box, "Go", {0, -520}, {440, 170});
  return &root->sceneObject();
}

}  // namespace

void BoosterPopupTemplates::Register() {
  Engine::Templates::Register(kBuyPopupPath, BuildBuyPopup);
  Engine::Templates::Register(kSelectPopupPath, BuildSelectPopup);
}

}  // namespace Content
