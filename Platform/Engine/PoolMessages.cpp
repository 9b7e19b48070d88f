/*
 * Collects the receivers under an object, inactive ones included, and runs the chosen hook on each
 * through Runtime::Invoke.
 */
#include "Platform/Engine/PoolMessages.h"

#include "Platform/Engine/Runtime.h"

namespace Engine {

void SendPoolMessage(SceneObject& object, PoolMessage message) {
  const bool spawned = message == PoolMessage::OnSpawned;
  for (IPoolMessageReceiver* receiver : object.GetComponentsInChildren<IPoolMessageReceiver>(true)) {
    auto* component = dynamic_cast<Component*>(receiver);
    // An earlier receiver's hook may have destroyed this component, so it is checked just before
    // its call.
    if (!component || !component->IsAlive()) continue;
    Runtime::Invoke(*component, spawned ? "OnSpawned" : "OnDespawned", [&] {
      if (spawned)
        receiver->OnSpawned();
      else
        receiver->OnDespawned();
    });
  }
}

}  // namespace Engine
