// The project container's static handle and the helpers through which objects not created by the
// container reach it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IIoC.h"

namespace Shared::Core::IoC {

class IoCExtensions {
 public:
  // The project container, set by the installer.
  static Container* Instance();
  static void SetInstance(Container* container);
  // A second container that injection also consults when set (nothing sets it in the app).
  static Container* SceneInstance();
  static void SetSceneInstance(Container* container);

  // Fills obj from the project container (a failure is logged and leaves it partly filled),
  // then from the scene container (a failure reaches the caller).
  static void InjectDependencies(IIoC& obj);

  // The object bound to T; null without a container. Throws when a container has no binding.
  template <class T>
  static T* Resolve() {
    Container* c = Instance();
    return c ? c->Resolve<T>() : nullptr;
  }
  template <class T>
  static T* TryResolve() {
    Container* c = Instance();
    return c ? c->TryResolve<T>() : nullptr;
  }
  // Every object bound to T in binding order; nullopt without a container.
  template <class T>
  static std::optional<std::vector<T*>> ResolveAll() {
    Container* c = Instance();
    if (!c) return std::nullopt;
    return c->ResolveAll<T>();
  }

  // Binds a given object as the single instance of its own type and Interfaces.
  template <class T, class... Interfaces>
  static void Bind(std::shared_ptr<T> obj) {
    if (Container* c = Instance()) c->BindInstance<T, Interfaces...>(std::move(obj), std::string(T::kFullName));
  }

  // Forgets both containers (tests).
  static void Reset();
};

}  // namespace Shared::Core::IoC
