// The two messages an object pool sends to the objects it hands out: "OnSpawned" after a copy is
// spawned and "OnDespawned" before it goes back. A component receives them by implementing the
// interface; the others are left alone.
#pragma once

#include "Platform/Engine/SceneObject.h"

namespace Engine {

class IPoolMessageReceiver {
 public:
  virtual ~IPoolMessageReceiver() = default;
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
};

enum class PoolMessage { OnSpawned, OnDespawned };

// Calls the message on every receiving component of the object and of its children, active or
// not, in hierarchy order; a receiver's exception is logged and the others still run.
void SendPoolMessage(SceneObject& object, PoolMessage message);

}  // namespace Engine
