/*
 * Assembles two rating popups as object trees and registers a builder for each under its path.
 * Each builder starts from a dimmed root with a centred box, puts the popup component on the root,
 * then hands that component the controls it makes inside the box. What the controls do when tapped
 * is left to the popup components.
 */
#include "Content/UI/RatingPopupTemplates.h"

#include <cstddef>
#include <string>

#include "Content/UI/UIBuilder.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Scripts/View/UI/Rating/FakeRatingPopup.h"
#include "Scripts/View/UI/Rating/ThankYouPopup.h"

namespace Content {

namespace {

using Engine::RectTransform;

constexpr float kStarSize = 140.0f;
constexpr float kStarSpacing = 160.0f;

Engine::SceneObject* BuildFakeRatingPopup() {
  RectTransform* box = nullptr;
  RectTransform* root = UIBuilder::DimmedRoot("FakeRatingPopup", {900, 800}, box);
  auto* popup = root->sceneObject().AddComponent<Game::FakeRatingPopup>();
  popup->uiLayer = EUILayer::Popup;
  popup->safeArea = box;
  popup->enterAnimation = true;
  UIBuilder::Label("Title", *box, "Enjoying the game?", {0, 260}, {800, 120}, 64);
  UIBuilder::Label("Text", *box, "Tap a star to rate it.", {0, 120}, {800, 100}, 44);
  popup->closeButton = UIBuilder::Button("CloseButton", *box, "X", {380, 330}, {120, 120});
  for (std::size_t i = 0; i < popup->toggleStars.size(); ++i) {
    // Centres the row on the middle star, index 2: with a spacing of 160, index 0 lands at -320
    // and index 4 at 320. The constant 2 holds for five stars only, so another count in
    // toggleStars needs another middle.
    const float x = (static_cast<float>(i) - 2.0f) * kStarSpacing;
    RectTransform* star = UIBuilder::Rect("Star" + std::to_string(i + 1), box, {x, -120}, {kStarSize, kStarSize});
    star->sceneObject().AddComponent<Engine::Image>();
    auto* toggle = star->sceneObject().AddComponent<Engine::Toggle>();
    // The lit image covers the whole star but lets taps through, so they reach the star's own
    // image and its toggle.
    toggle->SetGraphic(UIBuilder::Decoration("Lit", *star, {0, 0}, {kStarSize, kStarSize}));
    popup->toggleStars[i] = toggle;
  }
  return &root->sceneObject();
}

Engine::SceneObject* BuildThankYouPopup() {
  RectTransform* box = nullptr;
  RectTransform* root = UIBuilder::DimmedRoot("ThankYouPopup", {900, 700}, box);
  auto* popup = root->sceneObject().AddComponent<Game::ThankYouPopup>();
  popup->uiLayer = EUILayer::Popup;
  popup->safeArea = box;
  popup->enterAnimation = true;
  UIBuilder::Label("Text", *box, "Thank you for your rating!", {0, 120}, {800, 160}, 60);
  popup->okButton = UIBuilder::Button("OkButton", *box, "OK", {0, -200}, {360, 150});
  return &root->sceneObject();
}

}  // namespace

void RatingPopupTemplates::Register() {
  Engine::Templates::Register(kFakeRatingPopupPath, BuildFakeRatingPopup);
  Engine::Templates::Register(kThankYouPopupPath, BuildThankYouPopup);
}

}  // namespace Content
