// Base of a screen or popup reached by its class, T::I(): the active object named after the
// class, else the copy the screen manager caches from the template "UI/" + the class name (inactive
// until it is shown, and renamed after the class). T is the view class itself.
#pragma once

#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TypeName.h"
#include "UtilityFramework/Singleton/NamedSingleton.h"
#include "UtilityFramework/UI/BaseUIView.h"
#include "UtilityFramework/UI/UIManager.h"

template <class T>
class SingtonUIView : public BaseUIView {
 public:
  // None, with "cannot find path=" + the id in the log, when there is no template.
  static T* I() {
    return NamedSingleton<T>::Get([](const std::string& name) -> Engine::SceneObject* {
      const std::string id = "UI/" + name;
      BaseUIView* view = UIManager::TryCacheMenu(id);
      if (!view) {
        Engine::Log::Info("cannot find path=" + id);
        return nullptr;
      }
      view->sceneObject().SetName(name);
      return &view->sceneObject();
    });
  }
  // For tests: forgets the stored instance.
  static void ResetInstance() { NamedSingleton<T>::Reset(); }

 protected:
  SingtonUIView() = default;
};
