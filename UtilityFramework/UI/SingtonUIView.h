// Base of a screen or popup reached by its class, T::I(): the active object named after the
// class, else the copy the screen manager caches from the template "UI/" + the class name (inactive
// until it is shown, and renamed after the class). T is the view class itself.
#pragma once

#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TypeName.h"
#include "UtilityFramework/UI/BaseUIView.h"
#include "UtilityFramework/UI/UIManager.h"

template <class T>
class SingtonUIView : public BaseUIView {
 public:
  // None, with "cannot find path=" + the id in the log, when there is no template.
  static T* I() {
    Engine::Ref<T>& slot = Slot();
    if (!slot) {
      const std::string name(Engine::TypeName<T>::Short());
      Engine::SceneObject* holder = Engine::Scene::Find(name);
      if (!holder) {
        const std::string id = "UI/" + name;
        if (BaseUIView* view = UIManager::TryCacheMenu(id)) {
          holder = &view->sceneObject();
          holder->SetName(name);
        } else {
          Engine::Log::Info("cannot find path=" + id);
        }
      }
      if (holder) slot = holder->GetComponent<T>();
    }
    return slot.Get();
  }
  // For tests: forgets the stored instance.
  static void ResetInstance() { Slot().Reset(); }

 protected:
  SingtonUIView() = default;

 private:
  static Engine::Ref<T>& Slot() {
    static Engine::Ref<T> instance;
    return instance;
  }
};
