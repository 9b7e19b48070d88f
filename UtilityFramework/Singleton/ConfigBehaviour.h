// Base of a behaviour built from the object template "Config/" + T's full class name, reached as
// T::I(): the active object named after the class, or a persistent copy of the template renamed
// so.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/TypeName.h"
#include "UtilityFramework/Singleton/NamedSingleton.h"

template <class T>
class ConfigBehaviour : public Engine::Behaviour {
 public:
  // Null, with an error in the log, when there is no such template.
  static T* I() {
    return NamedSingleton<T>::Get([](const std::string& name) -> Engine::SceneObject* {
      const std::string path = "Config/" + std::string(Engine::TypeName<T>::Full());
      Engine::SceneObject* prototype = Engine::Resources::LoadTemplate(path);
      if (!prototype) {
        Engine::Log::Error("Resources/" + path + " cannot found ");
        return nullptr;
      }
      Engine::SceneObject* holder = Engine::Instantiate(prototype);
      if (!holder) return nullptr;
      holder->SetName(name);
      Engine::Scene::DontDestroyOnLoad(holder);
      return holder;
    });
  }
  // For tests: forgets the stored instance.
  static void ResetInstance() { NamedSingleton<T>::Reset(); }

 protected:
  ConfigBehaviour() = default;
};
