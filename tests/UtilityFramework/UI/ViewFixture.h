// A main canvas carrying the screen manager, and test views registered as templates at
// "UI/" + their class name, built the way the game's screens are.
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/UIFixture.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "UtilityFramework/Audio/AudioManager.h"
#include "UtilityFramework/UI/PopupStackManager.h"
#include "UtilityFramework/UI/SingtonUIView.h"
#include "UtilityFramework/UI/UIManager.h"

namespace TestSupport {

// Records what the manager hands it.
template <class T>
class RecordingView : public SingtonUIView<T> {
 public:
  std::vector<BaseUIView::Params> inits;
  void Init(const BaseUIView::Params& initParams) override { inits.push_back(initParams); }
};

struct ViewOptions {
  EUILayer layer = EUILayer::Menu;
  bool isUnique = true;
  bool canDestroy = false;
  bool enterAnimation = false;
};

class ViewTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    UIManager::ResetInstance();
    PopupStackManager::ResetInstance();
    AudioManager::ResetInstance();
    CommonSaveData::NewInstance();
    Engine::Canvas* canvas = MakeCanvas("MainCanvas");
    canvas->sceneObject().AddComponent<Engine::CanvasScaler>();
    manager = canvas->sceneObject().AddComponent<UIManager>();
  }

  void TearDown() override {
    for (const std::string& path : _registered) Engine::Templates::Unregister(path);
  }

  // A view template named after its class: the view on a root with a content child as its safe area and a
  // text under it.
  template <class V>
  void RegisterView(ViewOptions options = {}) {
    const std::string name(Engine::TypeName<V>::Short());
    _registered.push_back("UI/" + name);
    V::ResetInstance();
    Engine::Templates::Register("UI/" + name, [name, options] {
      Engine::RectTransform* root = Engine::RectTransform::Create(name);
      V* view = root->sceneObject().AddComponent<V>();
      view->uiLayer = options.layer;
      view->isUnique = options.isUnique;
      view->canDestroy = options.canDestroy;
      view->enterAnimation = options.enterAnimation;
      view->safeArea = Engine::RectTransform::Create("content", root);
      Engine::RectTransform::Create("label", view->safeArea)->sceneObject().template AddComponent<Engine::Text>();
      return &root->sceneObject();
    });
  }

  static void PressBack() { Script().PressKey(Engine::KeyCode::Escape); }

  UIManager* manager = nullptr;

 private:
  std::vector<std::string> _registered;
};

}  // namespace TestSupport
