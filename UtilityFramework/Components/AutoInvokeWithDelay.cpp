/*
 * Each activation hands the delay helper a callback that raises the event.
 */
#include "UtilityFramework/Components/AutoInvokeWithDelay.h"

#include "UtilityFramework/Utils/BehaviourExtension.h"

void AutoInvokeWithDelay::OnEnable() {
  // Looked up again when the delay ends, so a component destroyed meanwhile raises nothing.
  Engine::Ref<AutoInvokeWithDelay> self(this);
  auto raise = [self] {
    if (AutoInvokeWithDelay* me = self.Get()) me->OnInvoke.Invoke();
  };
  if (_useRealtime)
    BehaviourExtension::InvokeDelayRealtime(this, _delay, raise);
  else
    BehaviourExtension::InvokeDelay(this, _delay, raise);
}

void AutoInvokeWithDelay::DestroySelf() { Engine::Destroy(&sceneObject()); }
