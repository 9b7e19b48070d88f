/*
 * Builds the pause popup and the settings popup and registers the builders by path. Both start
 * from a dimmed root, add the popup component there and store the controls made in the box in its
 * fields, sharing one helper for the on and off switches. The settings popup adds consent,
 * do-not-sell and purchase-restoring controls, some of them in pairs that share one spot.
 */
#include "Content/UI/SettingPopupTemplates.h"

#include <string>

#include "Content/UI/UIBuilder.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Scripts/View/UI/Setting/PausePopup.h"
#include "Scripts/View/UI/Setting/SettingPopup.h"
#include "Shared/View/Ump/EditConsentView.h"

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::Vector2;

// At the offset of 250 used below, a width of 240 runs from 130 to 370, clear of the label, which
// runs from -400 to 60, and inside the 900-wide box, whose edge is at 450.
constexpr Vector2 kSwitchSize{240, 120};

// A switch row: its label, and the on and off buttons over the same spot.
void Switch(RectTransform& box, std::string name, std::string label, float y, Engine::Ref<BaseButton>& on,
            Engine::Ref<BaseButton>& off) {
  UIBuilder::Label(name + "Label", box, std::move(label), {-170, y}, {460, 120}, 52);
  // Both references go back to the popup, which needs them to tell the two buttons apart, as they
  // have the same place and size.
  on = UIBuilder::Button(name + "OnButton", box, "On", {250, y}, kSwitchSize);
  off = UIBuilder::Button(name + "OffButton", box, "Off", {250, y}, kSwitchSize);
}

// The box reaches 550 above and below its centre. The rows are placed from that centre, so the
// version line at -490, 60 high, ends at -520, still inside the box.
Engine::SceneObject* BuildPausePopup() {
  RectTransform* box = nullptr;
  RectTransform* root = UIBuilder::DimmedRoot("PausePopup", {900, 1100}, box);
  auto* popup = root->sceneObject().AddComponent<Game::PausePopup>();
  popup->uiLayer = EUILayer::Popup;
  popup->safeArea = box;
  UIBuilder::Label("Title", *box, "Paused", {0, 440}, {800, 120}, 72);
  Switch(*box, "Sfx", "Sound", 220, popup->sfxOnButton, popup->sfxOffButton);
  Switch(*box, "Vibrate", "Vibration", 60, popup->vibrateOnButton, popup->vibrateOffButton);
  popup->closeButton = UIBuilder::Button("CloseButton", *box, "Resume", {0, -160}, {520, 150});
  popup->homeButton = UIBuilder::Button("HomeButton", *box, "Home", {0, -340}, {520, 150});
  popup->debugButton = UIBuilder::Button("DebugButton", *box, "Debug", {380, 480}, {120, 100});
  popup->versionText = UIBuilder::Label("VersionText", *box, "", {0, -490}, {800, 60}, 32);
  return &root->sceneObject();
}

// The content stays within 550 of the centre: the close button ends at 490 + 60 and the version
// line at -520 - 30. A board cut from 1300 to 1100 therefore still holds it, and a control placed
// further out would not fit.
Engine::SceneObject* BuildSettingPopup() {
  RectTransform* box = nullptr;
  RectTransform* root = UIBuilder::DimmedRoot("SettingPopup", {900, 1300}, box);
  auto* popup = root->sceneObject().AddComponent<Game::SettingPopup>();
  popup->uiLayer = EUILayer::Popup;
  popup->safeArea = box;
  popup->boardRect = box;
  // Laid out to fit the board once it is cut to its height without the restore button.
  UIBuilder::Label("Title", *box, "Settings", {0, 470}, {800, 120}, 72);
  popup->closeButton = UIBuilder::Button("CloseButton", *box, "X", {380, 490}, {120, 120});
  Switch(*box, "Sfx", "Sound", 290, popup->sfxOnButton, popup->sfxOffButton);
  Switch(*box, "Vibrate", "Vibration", 140, popup->vibrateOnButton, popup->vibrateOffButton);

  // The enabled look opens the consent form again; the disabled one only shows.
  BaseButton* editOn = UIBuilder::Button("EditConsentOnButton", *box, "Privacy settings", {0, -30}, {640, 130});
  auto* edit = editOn->sceneObject().AddComponent<Shared::View::Ump::EditConsentView>();
  // The consent view sits on the button's own object and gets that same object as its root, so the
  // button and the root it works on are one.
  edit->editButton = editOn;
  edit->rootObject = &editOn->sceneObject();
  popup->editConsentOnButton = &editOn->sceneObject();
  // The grey twin has the same offset and size as the enabled button, so swapping the two does not
  // shift the layout. It is a decoration with a label, neither of which takes taps.
  Engine::Image* editOff = UIBuilder::Decoration("EditConsentOffButton", *box, {0, -30}, {640, 130});
  editOff->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
  UIBuilder::Label("Text", editOff->transform(), "Privacy settings", {0, 0}, {640, 130}, 52);
  popup->editConsentOffButton = &editOff->sceneObject();

  popup->doNotSellText = UIBuilder::Label("DoNotSellText", *box, "Do not sell my data", {-170, -190}, {460, 120}, 44);
  RectTransform* toggleRect = UIBuilder::Rect("DoNotSellToggle", box, {250, -190}, kSwitchSize);
  toggleRect->sceneObject().AddComponent<Engine::Image>();
  // Unlike the switch rows, this is one button with two labels inside it. The labels ignore taps,
  // so the image on the toggle's rectangle receives them whichever label is showing.
  auto* toggle = toggleRect->sceneObject().AddComponent<ToggleButton>();
  toggle->onObj = &UIBuilder::Label("On", *toggleRect, "On", {0, 0}, kSwitchSize, 52)->sceneObject();
  toggle->offObj = &UIBuilder::Label("Off", *toggleRect, "Off", {0, 0}, kSwitchSize, 52)->sceneObject();
  popup->doNotSellTextToggle = toggle;

  popup->restorePurchaseButton =
      UIBuilder::Button("RestorePurchaseButton", *box, "Restore purchases", {0, -400}, {640, 130});
  popup->debugButton = UIBuilder::Button("DebugButton", *box, "Debug", {-380, 490}, {120, 100});
  popup->versionText = UIBuilder::Label("VersionText", *box, "", {0, -520}, {800, 60}, 32);
  return &root->sceneObject();
}

}  // namespace

void SettingPopupTemplates::Register() {
  Engine::Templates::Register(kPausePopupPath, BuildPausePopup);
  Engine::Templates::Register(kSettingPopupPath, BuildSettingPopup);
}

}  // namespace Content
