/*
 * Builds four screens that lie over the game and registers them by path. They differ in how they
 * treat taps and how high they sit: three start from FullScreen, whose image catches taps, while
 * the no-ads notice has a bare root. The tutorial goes on the Popup layer, the others on
 * AlwaysOnTop. Each builder puts the menu or popup component on the root and returns that object.
 */
#include "Content/UI/CoverTemplates.h"

#include <string>

#include "Content/UI/UIBuilder.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Scripts/View/UI/AdsBreak/AdsBreakMenu.h"
#include "Scripts/View/UI/AdsBreak/BlockMenu.h"
#include "Scripts/View/UI/AdsBreak/BlockNoAdsPopup.h"
#include "Scripts/View/UI/Tutorial/TutorialMenu.h"
#include "UtilityFramework/Extensions/UIRectExtension.h"

namespace Content {

namespace {

using Engine::RectTransform;

// A full-screen root that takes every tap, so nothing under it reacts.
RectTransform* FullScreen(std::string name, Engine::Color tint) {
  RectTransform* root = RectTransform::Create(std::move(name));
  UIRectExtension::StretchFullParent(*root);
  // The image does the catching, so it is needed even where the tint hardly shows.
  root->sceneObject().AddComponent<Engine::Image>()->SetColor(tint);
  return root;
}

Engine::SceneObject* BuildAdsBreakMenu() {
  RectTransform* root = FullScreen("AdsBreakMenu", {0, 0, 0, 0.85f});
  UIBuilder::Label("Text", *root, "Ad break", {0, 80}, {900, 160}, 72);
  UIBuilder::Decoration("Spinner", *root, {0, -120}, {160, 160});
  auto* menu = root->sceneObject().AddComponent<Game::AdsBreakMenu>();
  menu->uiLayer = EUILayer::AlwaysOnTop;
  return &root->sceneObject();
}

Engine::SceneObject* BuildBlockMenu() {
  // Lighter than the ad cover, 0.5 against 0.85, so the screen beneath stays easier to see.
  RectTransform* root = FullScreen("BlockMenu", {0, 0, 0, 0.5f});
  UIBuilder::Decoration("Spinner", *root, {0, 0}, {160, 160});
  auto* menu = root->sceneObject().AddComponent<Game::BlockMenu>();
  menu->uiLayer = EUILayer::AlwaysOnTop;
  return &root->sceneObject();
}

// The message box lets taps through: the notice must not block the screen it shows over.
Engine::SceneObject* BuildBlockNoAdsPopup() {
  RectTransform* root = RectTransform::Create("BlockNoAdsPopup");
  UIRectExtension::StretchFullParent(*root);
  RectTransform* box = UIBuilder::Rect("MessageBox", root, {0, 200}, {800, 220});
  box->sceneObject().AddComponent<Engine::Image>()->SetRaycastTarget(false);
  // On the box and not on the root, so a change to the group affects the message box alone.
  auto* group = box->sceneObject().AddComponent<Engine::CanvasGroup>();
  auto* popup = root->sceneObject().AddComponent<Game::BlockNoAdsPopup>();
  popup->uiLayer = EUILayer::AlwaysOnTop;
  popup->messageGroup = group;
  popup->messageText = UIBuilder::Label("Message", *box, "", {0, 0}, {760, 200}, 44);
  return &root->sceneObject();
}

Engine::SceneObject* BuildTutorialMenu() {
  RectTransform* root = FullScreen("TutorialMenu", {0, 0, 0, 0.7f});
  auto* menu = root->sceneObject().AddComponent<Game::TutorialMenu>();
  menu->uiLayer = EUILayer::Popup;
  // The three arrays run in parallel, and each must hold as many entries as the loop has turns.
  const char* const texts[] = {"Drag to steer your vortel.", "Swallow props to grow.",
                               "Bigger vortels swallow smaller ones!"};
  // These are addresses of the menu's own fields, so the loop's assignments land in the component
  // itself, not in copies.
  Engine::Ref<Engine::SceneObject>* pages[] = {&menu->group0, &menu->group1, &menu->group2};
  Engine::Ref<BaseButton>* buttons[] = {&menu->step0Button, &menu->step1Button, &menu->step2Button};
  // For i = 1 the page is Group1 with the second text, and its button reads Next and goes to
  // step1Button; at i = 2 the label turns to Play. The pages share one position and none is hidden
  // here.
  for (int i = 0; i < 3; ++i) {
    RectTransform* page = UIBuilder::Rect("Group" + std::to_string(i), root, {0, 0}, {900, 900});
    UIBuilder::Decoration("Picture", *page, {0, 150}, {600, 500});
    UIBuilder::Label("Text", *page, texts[i], {0, -180}, {860, 140}, 52);
    *pages[i] = &page->sceneObject();
    *buttons[i] = UIBuilder::Button("Step" + std::to_string(i) + "Button", *page, i == 2 ? "Play" : "Next", {0, -360},
                                    {360, 140});
  }
  return &root->sceneObject();
}

}  // namespace

void CoverTemplates::Register() {
  Engine::Templates::Register(kAdsBreakMenuPath, BuildAdsBreakMenu);
  Engine::Templates::Register(kBlockMenuPath, BuildBlockMenu);
  Engine::Templates::Register(kBlockNoAdsPopupPath, BuildBlockNoAdsPopup);
  Engine::Templates::Register(kTutorialMenuPath, BuildTutorialMenu);
}

}  // namespace Content
