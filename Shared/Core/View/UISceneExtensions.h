// The UI scene's operations for any class that declares ISharedUtility: they forward to the scene
// host, UIScene::Instance while it exists, else the first active UIScene of the loaded scene.
// Without a scene host nothing is shown; ShowDialog then returns a failed operation, so that a
// caller polling it does not wait for ever.
#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Templates.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/View/UIScene.h"

namespace Shared::Core::View {

class UISceneExtensions {
 public:
  static UIScene* Scene();

  template <class T>
  static void ShowScreen() {
    if (UIScene* s = Scene()) s->ShowScreen<T>();
  }
  template <class T>
  static void DestroyInactiveScreen() {
    if (UIScene* s = Scene()) s->DestroyInactiveScreen<T>();
  }
  static void DestroyAllInactiveScreen() {
    if (UIScene* s = Scene()) s->DestroyAllInactiveScreen();
  }
  template <class T>
  static std::shared_ptr<Async::IAsyncOperation<Engine::Ref<T>>> ShowDialog(DialogAction action) {
    if (UIScene* s = Scene()) return s->ShowDialog<T>(action);
    auto failed = std::make_shared<Async::SharedAsyncOperation<Engine::Ref<T>>>(Engine::Ref<T>());
    failed->Fail("UISceneExtensions->ShowDialog: no UIScene");
    return failed;
  }
  template <class T>
  static T* HideDialog() {
    UIScene* s = Scene();
    return s ? s->HideDialog<T>() : nullptr;
  }
  static void HideDialog(IUIDialog* dialog) {
    if (UIScene* s = Scene()) s->HideDialog(dialog);
  }
  static void HideCurrentDialog() {
    if (UIScene* s = Scene()) s->HideCurrentDialog();
  }
  static void HideAllDialog(bool ignoreCurrent) {
    if (UIScene* s = Scene()) s->HideAllDialog(ignoreCurrent);
  }
  template <class T>
  static void DestroyDialog() {
    if (UIScene* s = Scene()) s->DestroyDialog<T>();
  }
  static void DestroyDialog(IUIDialog* dialog) {
    if (UIScene* s = Scene()) s->DestroyDialog(dialog);
  }
  template <class T>
  static void ShowFloatingMessage(std::string message) {
    if (UIScene* s = Scene()) s->ShowFloatingMessage<T>(std::move(message));
  }
  template <class T>
  static void ShowActivityIndicator(std::string id) {
    if (UIScene* s = Scene()) s->ShowActivityIndicator<T>(std::move(id));
  }
  static void HideActivityIndicator(const std::string& id) {
    if (UIScene* s = Scene()) s->HideActivityIndicator(id);
  }

  // A new copy of T's template under `parent`; null without a container or a template.
  template <class T>
  static T* InstantiateSharedFeature(Engine::Transform* parent) {
    auto* templates = IoC::IoCExtensions::Resolve<Repository::Template::ITemplateRepository>();
    T* prototype = templates ? templates->GetOrLoad<T>() : nullptr;
    return prototype ? Engine::Instantiate(prototype, parent) : nullptr;
  }
};

}  // namespace Shared::Core::View
