// Base of a scene behaviour with one instance per scene, reached as T::I(): the first active T in
// the scene, or a new object "[@T]" carrying one. The object is not kept across scene loads, so
// the next access after a load finds or makes another.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TypeName.h"

template <class T>
class SingletonBehaviour : public Engine::Behaviour {
 public:
  static T* I() {
    Engine::Ref<T>& slot = Slot();
    if (!slot) {
      T* found = Engine::Scene::FindFirstObjectOfType<T>();
      if (!found) {
        Engine::SceneObject* holder = Engine::SceneObject::Create("[@" + std::string(Engine::TypeName<T>::Short()) + "]");
        found = holder->AddComponent<T>();
      }
      slot = found;
    }
    return slot.Get();
  }
  // For tests: forgets the stored instance.
  static void ResetInstance() { Slot().Reset(); }

 protected:
  SingletonBehaviour() = default;

 private:
  static Engine::Ref<T>& Slot() {
    static Engine::Ref<T> instance;
    return instance;
  }
};
