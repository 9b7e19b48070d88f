/*
 * Builds the canvas that carries the app's UI, fills it with full-size layers and hands each layer
 * to the UIScene component on the same object. The finished object is kept across scene loads, and
 * the component is returned to the caller.
 */
#include "Content/UI/UISceneTemplate.h"

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/UI.h"
#include "Shared/Core/View/UIScene.h"

namespace Content {

namespace {

// Anchors in opposite corners with a zero size delta make the sector exactly as large as the
// canvas, and it follows when the canvas changes size.
Engine::RectTransform* Sector(const char* name, Engine::RectTransform& canvas) {
  auto* sector = Engine::RectTransform::Create(name, &canvas);
  sector->SetAnchorMin({0, 0});
  sector->SetAnchorMax({1, 1});
  sector->SetSizeDelta({0, 0});
  return sector;
}

}  // namespace

Shared::Core::View::UIScene* UISceneTemplate::Create() {
  auto* canvas = Engine::RectTransform::Create("UIScene");
  canvas->sceneObject().AddComponent<Engine::Canvas>();
  auto* scaler = canvas->sceneObject().AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  // Later siblings are drawn over earlier ones, so reordering these calls changes which layer
  // covers which.
  Engine::RectTransform* screens = Sector("Screen Sector", *canvas);
  Engine::RectTransform* dialogs = Sector("Dialog Sector", *canvas);
  Engine::RectTransform* loading = Sector("Loading Sector", *canvas);
  Engine::RectTransform* messages = Sector("Floating Message Sector", *canvas);
  Engine::RectTransform* halos = Sector("Halo Sector", *canvas);
  auto* scene = canvas->sceneObject().AddComponent<Shared::Core::View::UIScene>();
  scene->screenParent = screens;
  scene->dialogParent = dialogs;
  scene->loadingParent = loading;
  scene->floatingMessageParent = messages;
  scene->haloParent = halos;
  Engine::Scene::DontDestroyOnLoad(&canvas->sceneObject());
  return scene;
}

}  // namespace Content
