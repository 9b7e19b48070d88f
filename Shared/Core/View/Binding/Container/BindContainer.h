// The container of the app's binders, keyed by element. Entries whose element has been destroyed
// are unbound and dropped before every operation, so a new element is never taken for a
// destroyed one that lived at the same address.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Shared/Core/View/Binding/Container/IBindContainer.h"

namespace Shared::Core::View::Binding::Container {

class BindContainer : public IBindContainer {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.View.Binding.Container.BindContainer";

  bool Unbind(const Engine::Object* element) override;
  bool UnbindActive(const Engine::SceneObject* sceneObj) override;

 protected:
  bool BindElement(Engine::Object* element, const BinderFactory& make) override;
  bool BindActiveElement(Engine::SceneObject* sceneObj, const BinderFactory& make) override;

 private:
  struct Entry {
    const Engine::Object* element;
    Engine::Ref<Engine::Object> alive;
    std::unique_ptr<Binder::IBinder> binder;
  };
  using Entries = std::vector<Entry>;

  static bool Add(Entries& entries, Engine::Object* element, const BinderFactory& make);
  static bool Remove(Entries& entries, const Engine::Object* element);
  // Unbinds and drops the entries whose element is gone.
  static void Sweep(Entries& entries);

  Entries _bindDict;
  Entries _activeBinderDict;
};

}  // namespace Shared::Core::View::Binding::Container
