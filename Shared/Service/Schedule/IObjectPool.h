// A pool of scene objects: parked copies are handed out again before new ones are made.
#pragma once

#include "Platform/Engine/SceneObject.h"

namespace Shared::Service::Schedule {

class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  virtual Engine::SceneObject* Get() = 0;
  // The component T of a pooled object (null when it has none).
  template <class T>
  T* Get() {
    Engine::SceneObject* o = Get();
    return o ? o->GetComponent<T>() : nullptr;
  }
  virtual void Release(Engine::SceneObject* obj) = 0;
};

}  // namespace Shared::Service::Schedule
