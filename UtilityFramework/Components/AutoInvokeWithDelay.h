// Raises OnInvoke a while after each activation of its object, counting game time or real time.
// Earlier schedules run on even when the object is activated again.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"

class AutoInvokeWithDelay : public Engine::Behaviour {
  ENGINE_COMPONENT("AutoInvokeWithDelay")

 public:
  // Set by the template.
  float delay() const { return _delay; }
  void SetDelay(float seconds) { _delay = seconds; }
  bool useRealtime() const { return _useRealtime; }
  void SetUseRealtime(bool realtime) { _useRealtime = realtime; }

  Engine::Event<> OnInvoke;

  // Destroys the component's object (for wiring to OnInvoke).
  void DestroySelf();

 protected:
  void OnEnable() override;

 private:
  float _delay = 0.0f;
  bool _useRealtime = false;
};
