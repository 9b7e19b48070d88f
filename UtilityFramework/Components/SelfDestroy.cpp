#include "UtilityFramework/Components/SelfDestroy.h"

#include "Platform/Engine/Addressables.h"
#include "UtilityFramework/Utils/BehaviourExtension.h"

void SelfDestroy::OnEnable() {
  Engine::Ref<SelfDestroy> self(this);
  BehaviourExtension::InvokeDelay(this, delay, [self] {
    if (SelfDestroy* me = self.Get()) me->Remove();
  });
}

void SelfDestroy::OnDisable() { Remove(); }

void SelfDestroy::Remove() {
  Engine::SceneObject& object = sceneObject();
  // Already on its way out (a scene load, a destroyed parent).
  if (!object.IsAlive() || object.IsDestroyRequested()) return;
  if (!destroy) {
    object.SetActive(false);
    return;
  }
  // The loader tracks only what it made; anything else is destroyed as usual.
  if (isAddressable && Engine::Addressables::ReleaseInstance(&object)) return;
  Engine::Destroy(&object);
}
