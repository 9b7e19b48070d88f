// Base of a behaviour with one instance, found in the scene or made on first use on an object named
// after the type and kept across scene loads. Once the instance is destroyed or the application
// quits, no instance is handed out again, so nothing is recreated during shutdown.
#pragma once

#include <fmt/format.h>

#include <mutex>
#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TypeName.h"

namespace Game {

template <class T>
class SingletonMB : public Engine::Behaviour {
 public:
  static T* Instance() {
    Statics& s = State();
    if (s.isQuitting) {
      Engine::Log::Warning(
          fmt::format("[Singleton] Instance {0} is already destroyed. Returning null.", Engine::TypeName<T>::Full()));
      return nullptr;
    }
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.instance) {
      T* found = Engine::Scene::FindFirstObjectOfType<T>();
      if (!found) {
        Engine::SceneObject* holder = Engine::SceneObject::Create(std::string(Engine::TypeName<T>::Short()));
        found = holder->template AddComponent<T>();
        Engine::Scene::DontDestroyOnLoad(holder);
      }
      s.instance = found;
    }
    return s.instance.Get();
  }

  static void SetActive(bool active) {
    if (T* instance = State().instance.Get()) instance->sceneObject().SetActive(active);
  }

  // For tests: forgets the instance and the quitting mark.
  static void ResetStatics() {
    State().instance.Reset();
    State().isQuitting = false;
  }

 protected:
  SingletonMB() = default;

  void OnDestroy() override {
    if (State().instance.Get() == static_cast<T*>(this)) State().isQuitting = true;
    OnDestroySpecific();
  }
  void OnApplicationQuit() override { State().isQuitting = true; }
  virtual void OnDestroySpecific() {}

 private:
  struct Statics {
    Engine::Ref<T> instance;
    std::mutex lock;
    bool isQuitting = false;
  };
  static Statics& State() {
    static Statics statics;
    return statics;
  }
};

}  // namespace Game
