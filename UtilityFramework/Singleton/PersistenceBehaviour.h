// Base of a behaviour kept across scene loads, reached as T::I(): the T on the active object
// named after the class, or a new persistent object of that name carrying one.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TypeName.h"
#include "UtilityFramework/Singleton/NamedSingleton.h"

template <class T>
class PersistenceBehaviour : public Engine::Behaviour {
 public:
  // Null when an object of that name exists without a T.
  static T* I() {
    return NamedSingleton<T>::Get([](const std::string& name) -> Engine::SceneObject* {
      Engine::SceneObject* holder = Engine::SceneObject::Create(name);
      holder->AddComponent<T>();
      Engine::Scene::DontDestroyOnLoad(holder);
      return holder;
    });
  }
  // For tests: forgets the stored instance.
  static void ResetInstance() { NamedSingleton<T>::Reset(); }

 protected:
  PersistenceBehaviour() = default;
};
