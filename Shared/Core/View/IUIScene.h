// The UI scene as its callers see it: screens, a stack of dialogs, activity indicators, floating
// messages, halos and the back-key handlers. View classes are named by type; every generic
// operation forwards to a virtual one over the class's ViewType.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "Platform/Engine/Behaviour.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Repository/Template/BehaviourPool.h"
#include "Shared/Core/Repository/Template/ITemplateRepository.h"
#include "Shared/Core/View/UIViewRoles.h"

namespace Shared::Core::View {

using FloatingMessagePool = Repository::Template::BehaviourPool<IUIFloatingMessage>;
using ActivityIndicatorPool = Repository::Template::BehaviourPool<IUIActivityIndicator>;

// A view class as the scene handles it: its full name and the typed steps the scene cannot take
// without knowing the class.
struct ViewType {
  std::string_view fullName;
  // The class's component on its template; null when there is none.
  Engine::Component* (*loadTemplate)(Repository::Template::ITemplateRepository&) = nullptr;
  // The operation ShowDialog returns, holding the dialog (none for a failed showing).
  std::shared_ptr<Async::IAsyncOperation<>> (*makeOperation)(Engine::Component* view) = nullptr;
  // A message or indicator of the class from its pool (set for those kinds of view only).
  IUIFloatingMessage* (*takeMessage)(FloatingMessagePool&) = nullptr;
  IUIActivityIndicator* (*takeIndicator)(ActivityIndicatorPool&) = nullptr;

  template <class T>
  requires std::derived_from<T, Engine::Behaviour>
  static ViewType Of() {
    ViewType type;
    type.fullName = T::kFullName;
    type.loadTemplate = [](Repository::Template::ITemplateRepository& r) -> Engine::Component* {
      return r.GetOrLoad<T>();
    };
    type.makeOperation = [](Engine::Component* view) -> std::shared_ptr<Async::IAsyncOperation<>> {
      return std::make_shared<Async::SharedAsyncOperation<Engine::Ref<T>>>(Engine::Ref<T>(dynamic_cast<T*>(view)));
    };
    if constexpr (std::is_base_of_v<IUIFloatingMessage, T>)
      type.takeMessage = [](FloatingMessagePool& p) -> IUIFloatingMessage* { return p.GetObject<T>(); };
    if constexpr (std::is_base_of_v<IUIActivityIndicator, T>)
      type.takeIndicator = [](ActivityIndicatorPool& p) -> IUIActivityIndicator* { return p.GetObject<T>(); };
    return type;
  }
};

class IUIScene {
 public:
  virtual ~IUIScene() = default;

  template <class T>
  void ShowScreen() {
    ShowScreenOf(ViewType::Of<T>());
  }
  // Fails when T is the current screen.
  template <class T>
  void DestroyInactiveScreen() {
    DestroyInactiveScreenOf(T::kFullName);
  }
  virtual void DestroyAllInactiveScreen() = 0;

  // Completes with Success() when the dialog is hidden, replaced or destroyed; Data is the dialog.
  template <class T>
  requires std::derived_from<T, IUIDialog> std::shared_ptr<Async::IAsyncOperation<Engine::Ref<T>>> ShowDialog(
      DialogAction action) {
    return std::dynamic_pointer_cast<Async::IAsyncOperation<Engine::Ref<T>>>(ShowDialogOf(ViewType::Of<T>(), action));
  }
  // The cached (single-instance) dialog of T, hidden; null when T is not cached.
  template <class T>
  T* HideDialog() {
    return dynamic_cast<T*>(HideDialogOf(T::kFullName));
  }
  virtual void HideDialog(IUIDialog* dialog) = 0;
  virtual void HideCurrentDialog() = 0;
  // Every dialog below the top, and the top one too unless ignoreCurrent.
  virtual void HideAllDialog(bool ignoreCurrent) = 0;
  template <class T>
  void DestroyDialog() {
    DestroyDialogOf(T::kFullName);
  }
  // At once, without animation.
  virtual void DestroyDialog(IUIDialog* dialog) = 0;

  template <class T>
  requires std::derived_from<T, IUIFloatingMessage>
  void ShowFloatingMessage(std::string message) { ShowFloatingMessageOf(ViewType::Of<T>(), std::move(message)); }
  template <class T>
  requires std::derived_from<T, IUIActivityIndicator>
  void ShowActivityIndicator(std::string id) { ShowActivityIndicatorOf(ViewType::Of<T>(), std::move(id)); }
  virtual void HideActivityIndicator(const std::string& id) = 0;

  virtual void AddBackKeyHandler(IUIBackKeyHandler* handler) = 0;
  virtual void RemoveBackKeyHandler(IUIBackKeyHandler* handler) = 0;

  // Places the halo of T (neither activated nor shown) and returns it.
  template <class T>
  T* ShowHalo(Engine::SceneObject* target) {
    return dynamic_cast<T*>(ShowHaloOf(ViewType::Of<T>(), target));
  }
  virtual void HideHalo(Engine::Behaviour* halo) = 0;

 protected:
  virtual void ShowScreenOf(const ViewType& type) = 0;
  virtual void DestroyInactiveScreenOf(std::string_view fullName) = 0;
  virtual std::shared_ptr<Async::IAsyncOperation<>> ShowDialogOf(const ViewType& type, DialogAction action) = 0;
  virtual IUIDialog* HideDialogOf(std::string_view fullName) = 0;
  virtual void DestroyDialogOf(std::string_view fullName) = 0;
  virtual void ShowFloatingMessageOf(const ViewType& type, std::string message) = 0;
  virtual void ShowActivityIndicatorOf(const ViewType& type, std::string id) = 0;
  virtual Engine::Component* ShowHaloOf(const ViewType& type, Engine::SceneObject* target) = 0;
};

}  // namespace Shared::Core::View
