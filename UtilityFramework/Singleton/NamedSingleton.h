// The lookup the name-based singleton bases share: the T kept from an earlier access, else the T
// on the active object named after the class, else the object `make` provides under that name
// (make may return null). The instance is held weakly, so a destroyed one is looked up again.
#pragma once

#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TypeName.h"

template <class T>
class NamedSingleton {
 public:
  template <class Make>
  static T* Get(Make&& make) {
    Engine::Ref<T>& slot = Slot();
    if (!slot) {
      const std::string name(Engine::TypeName<T>::Short());
      Engine::SceneObject* holder = Engine::Scene::Find(name);
      if (!holder) holder = make(name);
      if (holder) slot = holder->GetComponent<T>();
    }
    return slot.Get();
  }
  // For tests: forgets the stored instance.
  static void Reset() { Slot().Reset(); }

 private:
  static Engine::Ref<T>& Slot() {
    static Engine::Ref<T> instance;
    return instance;
  }
};
