/*
 * Awake subscribes to four notifications and OnDestroy gives the tokens back. Three are passed
 * straight on, while a stop goes through OnParticleSystemStopped, which checks a flag that
 * OnEnable clears.
 */
#include "UtilityFramework/Components/ParticleSystemCallback.h"

#include "Platform/Engine/SceneObject.h"

void ParticleSystemCallback::Awake() {
  Engine::ParticleSystem* system = GetComponent<Engine::ParticleSystem>();
  _particleSystem = system;
  // Without a particle system the tokens stay 0, and OnDestroy returns early in the same way.
  if (!system) return;
  Engine::Ref<ParticleSystemCallback> self(this);
  _collisionToken = system->particleCollision().Subscribe([self](Engine::SceneObject* other) {
    if (ParticleSystemCallback* me = self.Get()) me->EventParticleCollision.Invoke(other);
  });
  _stoppedToken = system->stopped().Subscribe([self] {
    if (ParticleSystemCallback* me = self.Get()) me->OnParticleSystemStopped();
  });
  _triggerToken = system->particleTrigger().Subscribe([self] {
    if (ParticleSystemCallback* me = self.Get()) me->EventParticleTrigger.Invoke();
  });
  _updateToken = system->updateJobScheduled().Subscribe([self] {
    if (ParticleSystemCallback* me = self.Get()) me->EventParticleUpdateJobScheduled.Invoke();
  });
}

void ParticleSystemCallback::OnEnable() { _triggered = false; }

void ParticleSystemCallback::OnDestroy() {
  Engine::ParticleSystem* system = _particleSystem.Get();
  // The system may already be gone, and its subscriptions with it.
  if (!system) return;
  system->particleCollision().Unsubscribe(_collisionToken);
  system->stopped().Unsubscribe(_stoppedToken);
  system->particleTrigger().Unsubscribe(_triggerToken);
  system->updateJobScheduled().Unsubscribe(_updateToken);
}

void ParticleSystemCallback::OnParticleSystemStopped() {
  if (_constrainOnStoppedTriggerOneTime && _triggered) return;
  // Set before the event is raised, so a listener that stops the system again cannot raise it
  // twice.
  _triggered = true;
  EventParticleSystemStopped.Invoke();
}
