// The host of what a scene shows over its content: screens, a stack of dialogs (index 0 on top),
// activity indicators, floating messages and halos, each under its own parent. Views come from
// their templates through the template repository; messages and indicators from their pools.
// Every frame it offers the back key to the registered handlers, in the order they came.
//
// A dialog's operation completes whenever the dialog leaves the stack: hidden, replaced,
// destroyed through DestroyDialog, or destroyed by anything else (noticed in the next frame, or
// when the scene host itself goes), so that no caller waits for ever.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Transform.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Core/Presenter/DialogHidePresenter.h"
#include "Shared/Core/Presenter/DialogShowPresenter.h"
#include "Shared/Core/View/FloatingMessage/FloatingMessagePresenter.h"
#include "Shared/Core/View/IUIScene.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Core::View {

class UIScene : public IoC::IoCBehaviour,
                public IUIScene,
                public IUIBackKeyHandler,
                public virtual Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.Core.View.UIScene")

 public:
  static constexpr std::string_view Tag = "UIScene";
  static constexpr float kDialogShowDuration = 0.5f;
  static constexpr float kDialogHideDuration = 1.0f;
  static constexpr float kFloatingMessageDuration = 3.0f;

  // The last scene host created; null once it is gone.
  static UIScene* Instance();

  // Editor-set parents: Screen, Dialog, Loading, Floating Message and Halo sectors.
  Engine::Ref<Engine::Transform> screenParent;
  Engine::Ref<Engine::Transform> dialogParent;
  Engine::Ref<Engine::Transform> loadingParent;
  Engine::Ref<Engine::Transform> floatingMessageParent;
  Engine::Ref<Engine::Transform> haloParent;

  void Inject(IoC::Resolver& resolver) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The dialog on top; null when none is shown.
  IUIDialog* CurrentDialog() const;
  // The shown dialogs, top first.
  std::vector<IUIDialog*> Dialogs() const;
  IUIScreen* CurrentScreen() const;

  Presenter::IDialogShowPresenter& DialogShownPresenter();
  Presenter::IDialogHidePresenter& DialogHidePresenter();
  Presenter::IFloatingMessagePresenter& FloatingMessagePresenter();
  Presenter::IDialogChangePresenter* DialogChangedPresenter() const { return _dialogChangePresenter; }
  Presenter::IUILoadingIndicatorPresenter* LoadingIndicatorPresenter() const { return _loadingIndicatorPresenter; }
  Presenter::IScreenChangePresenter* ScreenChangePresenter() const { return _screenChangePresenter; }

  using IUIScene::DestroyDialog;
  using IUIScene::HideDialog;
  void DestroyAllInactiveScreen() override;
  void HideDialog(IUIDialog* dialog) override;
  void HideCurrentDialog() override;
  void HideAllDialog(bool ignoreCurrent) override;
  void DestroyDialog(IUIDialog* dialog) override;
  void HideActivityIndicator(const std::string& id) override;
  void AddBackKeyHandler(IUIBackKeyHandler* handler) override;
  void RemoveBackKeyHandler(IUIBackKeyHandler* handler) override;
  void HideHalo(Engine::Behaviour* halo) override;
  // Asks the back-key handlers in registration order; true when one consumed the key.
  bool OnBackKeyPressed() override;

 protected:
  void ShowScreenOf(const ViewType& type) override;
  void DestroyInactiveScreenOf(std::string_view fullName) override;
  std::shared_ptr<Async::IAsyncOperation<>> ShowDialogOf(const ViewType& type, DialogAction action) override;
  IUIDialog* HideDialogOf(std::string_view fullName) override;
  void DestroyDialogOf(std::string_view fullName) override;
  void ShowFloatingMessageOf(const ViewType& type, std::string message) override;
  void ShowActivityIndicatorOf(const ViewType& type, std::string id) override;
  Engine::Component* ShowHaloOf(const ViewType& type, Engine::SceneObject* target) override;

 private:
  using ViewRef = Engine::Ref<Engine::Behaviour>;
  using Cache = Utils::OrderedMap<std::string, ViewRef>;
  struct BackKeyEntry {
    IUIBackKeyHandler* handler;
    // The handler's life when it is an engine object (it may be destroyed while registered).
    std::shared_ptr<Engine::Detail::Life> life;
  };
  struct PendingDialog {
    ViewRef dialog;
    const Engine::Behaviour* key;
    std::shared_ptr<Async::IAsyncOperation<>> operation;
  };

  static Engine::Routine PresentShowDialog(Engine::Ref<UIScene> self, ViewRef previous, ViewRef dialog);
  static Engine::Routine PresentHideDialog(Engine::Ref<UIScene> self, ViewRef dialog);
  static Engine::Routine PresentScreen(Engine::Ref<UIScene> self, ViewRef previous, ViewRef screen);
  static Engine::Routine PresentFloatingMessage(Engine::Ref<UIScene> self, ViewRef message);
  static Engine::Routine PresentHideHalo(ViewRef halo);

  // A new copy of the class's template under `parent`, or null (logged) when it has none.
  Engine::Behaviour* Create(const ViewType& type, Engine::Transform* parent, std::string_view caller);
  bool InStack(const Engine::Behaviour* dialog) const;
  void RemoveFromStack(const Engine::Behaviour* dialog);
  // Completes the dialog's pending operation, if any, and forgets it.
  void CompleteOperation(const Engine::Behaviour* dialog);
  // Deactivated when single-instance, else destroyed.
  static void Dismiss(Engine::Behaviour& view);
  void RemoveBackKeyHandlerOf(Engine::Behaviour& view);
  // Dialogs destroyed by anything but DestroyDialog leave the stack with their operations done.
  void ForgetDestroyedDialogs();
  void DestroyScreen(const std::string& fullName);

  FloatingMessagePool* _uiFloatingMessagePool = nullptr;
  ActivityIndicatorPool* _uiActivityIndicatorPool = nullptr;
  Repository::Template::ITemplateRepository* _templateRepository = nullptr;
  Cache _singletonScreensCache;
  ViewRef _currentScreen;
  Presenter::IScreenChangePresenter* _screenChangePresenter = nullptr;
  Cache _dialogCache;
  std::vector<ViewRef> _dialogStack;
  Presenter::IDialogShowPresenter* _dialogShownPresenter = nullptr;
  Presenter::IDialogHidePresenter* _dialogHidePresenter = nullptr;
  Presenter::IDialogChangePresenter* _dialogChangePresenter = nullptr;
  std::vector<PendingDialog> _dialogOperations;
  Cache _loadingIndicatorCache;
  Presenter::IUILoadingIndicatorPresenter* _loadingIndicatorPresenter = nullptr;
  Presenter::IFloatingMessagePresenter* _floatingMessagePresenter = nullptr;
  Cache _haloCache;
  std::vector<BackKeyEntry> _backKeyHandlers;

  // The defaults, made on first use and kept.
  std::unique_ptr<Presenter::DialogShowPresenter> _defaultShowPresenter;
  std::unique_ptr<Presenter::DialogHidePresenter> _defaultHidePresenter;
  std::unique_ptr<FloatingMessage::FloatingMessagePresenter> _defaultFloatingMessagePresenter;
};

}  // namespace Shared::Core::View
