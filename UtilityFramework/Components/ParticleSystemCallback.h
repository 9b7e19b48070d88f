// Turns the notifications of its object's particle system into events wired in the editor. The
// stop event fires at most once per activation unless _constrainOnStoppedTriggerOneTime is
// cleared.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"

class ParticleSystemCallback : public Engine::Behaviour {
  ENGINE_COMPONENT("ParticleSystemCallback")

 public:
  // The particle system of its own object, taken when the component is created.
  Engine::ParticleSystem* ParticleSystem() const { return _particleSystem.Get(); }

  // Set by the template.
  bool constrainOnStoppedTriggerOneTime() const { return _constrainOnStoppedTriggerOneTime; }
  void SetConstrainOnStoppedTriggerOneTime(bool once) { _constrainOnStoppedTriggerOneTime = once; }

  // With the object hit.
  Engine::Event<Engine::SceneObject*> EventParticleCollision;
  Engine::Event<> EventParticleSystemStopped;
  Engine::Event<> EventParticleTrigger;
  Engine::Event<> EventParticleUpdateJobScheduled;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnParticleSystemStopped();

  Engine::Ref<Engine::ParticleSystem> _particleSystem;
  bool _constrainOnStoppedTriggerOneTime = true;
  bool _triggered = false;
  Engine::EventToken _collisionToken = 0;
  Engine::EventToken _stoppedToken = 0;
  Engine::EventToken _triggerToken = 0;
  Engine::EventToken _updateToken = 0;
};
