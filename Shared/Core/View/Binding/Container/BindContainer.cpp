/*
 * Keeps two separate lists of live binders and runs the same add and remove steps on either. Each
 * step sweeps out dead elements first, then compares addresses, so an address match means the same
 * living element.
 */
#include "Shared/Core/View/Binding/Container/BindContainer.h"

#include <algorithm>

namespace Shared::Core::View::Binding::Container {

void BindContainer::Sweep(Entries& entries) {
  std::erase_if(entries, [](Entry& e) {
    if (e.alive) return false;
    e.binder->Unbind();
    return true;
  });
}

bool BindContainer::Add(Entries& entries, Engine::Object* element, const BinderFactory& make) {
  Sweep(entries);
  if (!element) return false;
  if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.element == element; })) return false;
  // The factory runs after the null and duplicate checks, so a refused call creates no binder and
  // leaves the existing one subscribed.
  std::unique_ptr<Binder::IBinder> binder = make();
  binder->Bind();
  entries.push_back({element, element, std::move(binder)});
  return true;
}

bool BindContainer::Remove(Entries& entries, const Engine::Object* element) {
  Sweep(entries);
  // A null element matches nothing, because Add refuses null, and the answer is false.
  auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.element == element; });
  if (it == entries.end()) return false;
  it->binder->Unbind();
  entries.erase(it);
  return true;
}

bool BindContainer::BindElement(Engine::Object* element, const BinderFactory& make) {
  return Add(_bindDict, element, make);
}
bool BindContainer::Unbind(const Engine::Object* element) { return Remove(_bindDict, element); }
bool BindContainer::BindActiveElement(Engine::SceneObject* sceneObj, const BinderFactory& make) {
  return Add(_activeBinderDict, sceneObj, make);
}
bool BindContainer::UnbindActive(const Engine::SceneObject* sceneObj) { return Remove(_activeBinderDict, sceneObj); }

}  // namespace Shared::Core::View::Binding::Container
