// A pool of behaviours made from their templates, by class: GetObject<U> hands out a released U
// first (first released, first out), else a new copy of U's template; both are inactive, the
// caller activates and places them. ReleaseObject deactivates the object and keeps it for reuse.
// T is what the pool holds (a view interface or a behaviour base).
#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Templates.h"
#include "Shared/Core/Repository/Template/FeatureTemplateRepository.h"

namespace Shared::Core::Repository::Template {

template <class T>
class BehaviourPool : public CacheFeatureTemplateRepository {
 public:
  // Null when U has no template.
  template <class U>
  requires std::derived_from<U, T> && std::derived_from<U, Engine::Component> U* GetObject() {
    std::deque<Engine::Ref<T>>& released = Ensure(U::kFullName);
    while (!released.empty()) {
      T* t = released.front().Get();
      released.pop_front();
      // Objects destroyed while pooled are dropped.
      if (auto* u = dynamic_cast<U*>(t)) return u;
    }
    U* prototype = GetOrLoad<U>();
    return prototype ? Engine::Instantiate(prototype) : nullptr;
  }

  // An object the pool already holds is left where it is (logged): handing it out twice would
  // give two callers the same object.
  void ReleaseObject(T* t) {
    auto* component = dynamic_cast<Engine::Component*>(t);
    if (!component) {
      Engine::Log::Error("BehaviourPool->ReleaseObject: no behaviour to release");
      return;
    }
    std::string_view fullName = component->GetTypeFullName();
    if (fullName.empty())
      throw std::invalid_argument("string.IsNullOrEmpty(fullName) for " + std::string(component->sceneObject().name()));
    std::deque<Engine::Ref<T>>& released = Ensure(fullName);
    if (std::find(released.begin(), released.end(), t) != released.end()) {
      Engine::Log::Error("BehaviourPool->ReleaseObject: " + std::string(fullName) + " on " +
                         component->sceneObject().name() + " is already in the pool");
      return;
    }
    component->sceneObject().SetActive(false);
    released.push_back(t);
  }

 private:
  std::deque<Engine::Ref<T>>& Ensure(std::string_view fullName) {
    auto it = _poolDict.find(fullName);
    if (it == _poolDict.end()) it = _poolDict.emplace(std::string(fullName), std::deque<Engine::Ref<T>>{}).first;
    return it->second;
  }

  std::map<std::string, std::deque<Engine::Ref<T>>, std::less<>> _poolDict;
};

}  // namespace Shared::Core::Repository::Template
