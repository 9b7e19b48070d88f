// A UI scene over a project container with the framework's template loader and the two view
// pools, and test views registered as templates at their classes' resource paths: dialogs with
// the animated parts (and one without), a single-instance dialog, screens, a halo, and the
// framework's floating message and activity indicator.
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/UI.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/Repository/Template/FeatureTemplateRepository.h"
#include "Shared/Core/View/FloatingMessage/FloatingMessage.h"
#include "Shared/Core/View/Loading/UIActivityIndicator.h"
#include "Shared/Core/View/UIScene.h"
#include "Shared/Utilities/TypeUtils.h"
#include "Support/EngineFixture.h"

namespace UISceneTesting {

using namespace Shared::Core::View;

// Every view notes its visits to the back key in one journal.
inline std::vector<std::string>& Journal() {
  // A static local of an inline function is one object for the whole program, so views and tests
  // in different sources share it. It outlives a test, which is why SetUp clears it.
  static std::vector<std::string> journal;
  return journal;
}

// Three classes with the same behaviour are needed because a template is registered and looked up
// by class, and the stack tests tell the dialogs apart by type name.
class DialogA : public Engine::Behaviour, public IUIDialog {
  ENGINE_COMPONENT("Test.View.DialogA")
};
class DialogB : public Engine::Behaviour, public IUIDialog {
  ENGINE_COMPONENT("Test.View.DialogB")
};
class DialogC : public Engine::Behaviour, public IUIDialog {
  ENGINE_COMPONENT("Test.View.DialogC")
};
// No "DimBackground" and "Content": shown and hidden without animation.
class PlainDialog : public Engine::Behaviour, public IUIDialog {
  ENGINE_COMPONENT("Test.View.PlainDialog")
};
// As a singleton it is deactivated and kept when hidden, and the same object comes back at the
// next showing; the other dialogs are destroyed.
class SingleDialog : public Engine::Behaviour, public IUIDialog, public IUISingleton {
  ENGINE_COMPONENT("Test.View.SingleDialog")
};
// Consumes the back key by hiding itself.
class BackDialog : public Engine::Behaviour, public IUIDialog, public IUIBackKeyHandler {
  ENGINE_COMPONENT("Test.View.BackDialog")
 public:
  bool OnBackKeyPressed() override {
    Journal().push_back("BackDialog");
    // This hides the dialog while the scene is still offering the key to its handlers, so the
    // scene has to cope with a handler that leaves during its own call.
    if (UIScene* scene = UIScene::Instance()) scene->HideDialog(this);
    return true;
  }
};
class ScreenA : public Engine::Behaviour, public IUIScreen {
  ENGINE_COMPONENT("Test.View.ScreenA")
};
class SingleScreen : public Engine::Behaviour, public IUIScreen, public IUISingleton, public IUIBackKeyHandler {
  ENGINE_COMPONENT("Test.View.SingleScreen")
 public:
  bool OnBackKeyPressed() override {
    Journal().push_back("SingleScreen");
    return false;
  }
};
class Halo : public Engine::Behaviour, public IUIHalo {
  ENGINE_COMPONENT("Test.View.Halo")
 public:
  int hides = 0;
  void Show(Engine::SceneObject*) override {}
  Engine::Routine Hide() override { return Fade(this); }

 private:
  // The Ref is copied into the coroutine's frame, so the routine holds a checked reference and not
  // a bare this. The count goes up before the first wait, and the two frames give a test time to
  // see the halo still active.
  static Engine::Routine Fade(Engine::Ref<Halo> self) {
    ++self->hides;
    co_await Engine::WaitFrames{2};
  }
};

class UISceneTest : public TestSupport::EngineTest {
 protected:
  using Pool = Shared::Core::Repository::Template::BehaviourPool<IUIFloatingMessage>;
  using IndicatorPool = Shared::Core::Repository::Template::BehaviourPool<IUIActivityIndicator>;

  // The templates and the bindings come before MakeScene, so that the scene host finds them when
  // it is created. A test that binds something more calls MakeScene again to get a host that sees
  // it.
  void SetUp() override {
    Journal().clear();
    Engine::Screen::state().width = 1080;
    Engine::Screen::state().height = 1920;
    Register<DialogA>(true);
    Register<DialogB>(true);
    Register<DialogC>(true);
    Register<PlainDialog>(false);
    Register<SingleDialog>(true);
    Register<BackDialog>(false);
    Register<ScreenA>(false);
    Register<SingleScreen>(false);
    Register<Halo>(false);
    Register<FloatingMessage::FloatingMessage>(false);
    Register<Loading::UIActivityIndicator>(false);

    using Shared::Core::Repository::Template::ITemplateRepository;
    using Shared::Core::Repository::Template::SharedFeatureTemplateRepository;
    // This repository is what turns a view class into an object made from the templates registered
    // above.
    container.BindInstance<SharedFeatureTemplateRepository, ITemplateRepository>(
        std::make_shared<SharedFeatureTemplateRepository>(), "Test.Templates");
    // The fixture keeps its own pointers to both pools, so the container hands out these very
    // instances.
    container.BindInstance<Pool>(messages, "Test.MessagePool");
    container.BindInstance<IndicatorPool>(indicators, "Test.IndicatorPool");
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
    MakeScene();
  }
  // The global container pointer refers to a member of this fixture, so it is reset before that
  // member is destroyed. The template registry also outlasts the test, and a factory left in it
  // would carry over to the next one.
  void TearDown() override {
    Shared::Core::IoC::IoCExtensions::Reset();
    for (const std::string& path : _paths) Engine::Templates::Unregister(path);
  }

  // A canvas with the five sectors and the scene host on it.
  void MakeScene() {
    auto* canvas = Engine::RectTransform::Create("UI");
    canvas->sceneObject().AddComponent<Engine::Canvas>();
    auto sector = [&](const char* name) {
      auto* rect = Engine::RectTransform::Create(name, canvas);
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({1, 1});
      return &static_cast<Engine::Transform&>(*rect);
    };
    // The sectors are assigned after the component was added, so they are in place for the first
    // showing but not while the host is being created. A second call replaces this pointer and
    // leaves the earlier host in the scene.
    scene = canvas->sceneObject().AddComponent<UIScene>();
    scene->screenParent = sector("Screen Sector");
    scene->dialogParent = sector("Dialog Sector");
    scene->loadingParent = sector("Loading Sector");
    scene->floatingMessageParent = sector("Floating Message Sector");
    scene->haloParent = sector("Halo Sector");
  }

  template <class T>
  void Register(bool animated) {
    std::string path = Shared::Utilities::TypeUtils::ResolveTemplateFilePath<T>();
    _paths.push_back(path);
    // The factory outlives this call, so the flag is captured by value. The order of the two
    // children matters: Alpha reads the first and Scale the second by index.
    Engine::Templates::Register(path, [animated] {
      auto* root = Engine::RectTransform::Create(std::string(Engine::TypeName<T>::Short()));
      if (animated) {
        Engine::RectTransform::Create("DimBackground", root);
        Engine::RectTransform::Create("Content", root);
      }
      // The label goes on before the view, so the message finds it on its own object.
      if constexpr (std::is_base_of_v<IUIFloatingMessage, T>) root->sceneObject().AddComponent<Engine::Text>();
      root->sceneObject().AddComponent<T>();
      return &root->sceneObject();
    });
  }

  // Names of the shown dialogs, top first.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    // The interface is not derived from Behaviour, so this casts across to the other base of the
    // same object. It works because the test dialogs inherit both.
    for (IUIDialog* d : scene->Dialogs()) names.push_back(dynamic_cast<Engine::Behaviour*>(d)->name());
    return names;
  }
  // For dialogs registered as animated, and once they are shown: the factory adds no canvas group,
  // so it exists after the scene has prepared the dialog.
  static float Alpha(const Engine::Behaviour& d) {
    return d.transform().GetChild(0)->sceneObject().GetComponent<Engine::CanvasGroup>()->alpha();
  }
  static float Scale(const Engine::Behaviour& d) { return d.transform().GetChild(1)->localScale().x; }

  Shared::Core::IoC::Container container;
  std::shared_ptr<Pool> messages = std::make_shared<Pool>();
  std::shared_ptr<IndicatorPool> indicators = std::make_shared<IndicatorPool>();
  // Owned by the engine, not by the fixture. It must not be used once a test has destroyed the
  // host and stepped a frame.
  UIScene* scene = nullptr;

 private:
  std::vector<std::string> _paths;
};

}  // namespace UISceneTesting
