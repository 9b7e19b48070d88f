/*
 * Tracks playback time for particle effects instead of simulating particles. Starting a system
 * puts a reference to it in the simulation module's list, and the module's input step advances the
 * listed systems by the frame's delta time. A system passes from emitting to lingering and then to
 * halted, where its stop event fires. The public calls fan out over the object or its children and
 * change only flags; list entries are dropped in the input step alone.
 */
#include "Platform/Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace Engine {

// The runtime's playing systems, advanced in the input step.
class ParticleSimulation final : public RuntimeModule {
 public:
  explicit ParticleSimulation(Runtime&) {}

  void ProcessInput() override {
    const float seconds = Time::deltaTime();
    // A stop handler may start other systems: advance a copy of the list.
    std::vector<Ref<ParticleSystem>> batch = playing;
    for (auto& ref : batch)
      if (ParticleSystem* system = ref.Get()) system->Advance(seconds);
    // Dropping entries after the pass lets a system restarted by its own stop handler keep its
    // place: it is playing again by now and still marked registered, so it was not added twice.
    std::erase_if(playing, [](const Ref<ParticleSystem>& ref) {
      ParticleSystem* system = ref.Get();
      if (!system) return true;
      if (system->_playing) return false;
      system->_registered = false;
      return true;
    });
  }

  void OnComponentActivated(Component& c) override {
    if (auto* system = dynamic_cast<ParticleSystem*>(&c); system && system->_main.playOnAwake) system->PlayOne();
  }

  void OnComponentDeactivated(Component& c) override {
    // Deactivation halts silently, so the stop handlers do not run.
    if (auto* system = dynamic_cast<ParticleSystem*>(&c)) system->Halt(false);
  }

  std::vector<Ref<ParticleSystem>> playing;
};

ParticleSystem::ParticleSystem() { Runtime::Current().Module<ParticleSimulation>(); }

ParticleSystem& ParticleSystem::operator=(const ParticleSystem& other) {
  Component::operator=(other);
  _main = other._main;
  _emission = other._emission;
  return *this;
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
  if (!withChildren) return {this};
  return sceneObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) system->PlayOne();
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren))
    if (system->_playing) system->_paused = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* system : Systems(withChildren)) system->StopOne(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
  // A system that is still emitting is left untouched and keeps its time.
  for (ParticleSystem* system : Systems(withChildren))
    if (system->_playing && !system->_emitting) system->Halt(true);
}

void ParticleSystem::PlayOne() {
  if (!sceneObject().activeInHierarchy() || sceneObject().isPrototype()) return;
  // For a paused system, dropping the flag is the whole resume; time and start frame stay as they
  // were.
  _paused = false;
  if (_playing) return;
  _playing = true;
  _emitting = true;
  _time = 0.0f;
  _playFrame = Time::frameCount();
  if (!_registered) {
    _registered = true;
    Runtime::Current().Module<ParticleSimulation>().playing.emplace_back(this);
  }
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
  if (!_playing) return;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    Halt(true);
    return;
  }
  if (_emitting) EndEmission();
}

void ParticleSystem::EndEmission() {
  _emitting = false;
  // With emission disabled there is nothing to outlive, so the next advance halts the system.
  _lingering = _emission.enabled ? std::max(_main.startLifetime, 0.0f) : 0.0f;
}

void ParticleSystem::Halt(bool notify) {
  bool wasPlaying = _playing;
  _playing = false;
  _emitting = false;
  _paused = false;
  _time = 0.0f;
  _lingering = 0.0f;
  // State is reset before the handlers run, so one of them may call Play and have the new playback
  // survive.
  if (notify && wasPlaying) Runtime::Invoke(*this, "stopped", [&] { _stopped.Invoke(); });
}

void ParticleSystem::ReportCollision(SceneObject* other) {
  Runtime::Invoke(*this, "particleCollision", [&] { _particleCollision.Invoke(other); });
}

void ParticleSystem::ReportTrigger() {
  Runtime::Invoke(*this, "particleTrigger", [&] { _particleTrigger.Invoke(); });
}

void ParticleSystem::Advance(float seconds) {
  if (!_playing || _paused || _playFrame == Time::frameCount()) return;
  Runtime::Invoke(*this, "updateJobScheduled", [&] { _updateJobScheduled.Invoke(); });
  // The handlers just invoked may have stopped or paused this system.
  if (!_playing || _paused) return;
  if (_emitting) {
    _time += seconds;
    if (_time < _main.duration) return;
    if (_main.loop) {
      // Keeps the overshoot: with a duration of 5, a time of 5.2 wraps to 0.2. A duration of zero
      // or less restarts at 0 and avoids the division.
      _time = _main.duration > 0.0f ? std::fmod(_time, _main.duration) : 0.0f;
      return;
    }
    // The particles of the last moment of emission live on from the duration's end.
    const float past = _time - _main.duration;
    _time = _main.duration;
    EndEmission();
    // Time beyond the duration already counts against the lifetime: duration 5, lifetime 2 and
    // time 5.5 leave 1.5 seconds.
    _lingering -= past;
  } else {
    _lingering -= seconds;
  }
  if (_lingering <= 0.0f) Halt(true);
}

}  // namespace Engine
