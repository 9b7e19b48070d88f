// Base of a behaviour kept across scene loads, reached as T::I(): the T on the active object
// named after the class, or a new persistent object of that name carrying one.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TypeName.h"

template <class T>
class PersistenceBehaviour : public Engine::Behaviour {
 public:
  // Null when an object of that name exists without a T.
  static T* I() {
    Engine::Ref<T>& slot = Slot();
    if (!slot) {
      const std::string name(Engine::TypeName<T>::Short());
      Engine::SceneObject* holder = Engine::Scene::Find(name);
      if (!holder) {
        holder = Engine::SceneObject::Create(name);
        holder->AddComponent<T>();
        Engine::Scene::DontDestroyOnLoad(holder);
      }
      slot = holder->GetComponent<T>();
    }
    return slot.Get();
  }
  // For tests: forgets the stored instance.
  static void ResetInstance() { Slot().Reset(); }

 protected:
  PersistenceBehaviour() = default;

 private:
  static Engine::Ref<T>& Slot() {
    static Engine::Ref<T> instance;
    return instance;
  }
};
