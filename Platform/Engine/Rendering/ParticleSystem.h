// A particle effect as its playback state; no particles are simulated. A system emits from Play
// until its duration ends (never, when it loops) or Stop; the particles it emitted then live out
// their start lifetime, and when the last one is gone the system has stopped and `stopped` fires.
// Playback runs on scaled game time and advances once per frame before Update (in the modules'
// input step); a system started during a frame begins to advance in the next one. It plays on its
// own when its object becomes active (playOnAwake), and deactivating the object clears it.
#pragma once

#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleMainModule {
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;
};

class ParticleSystem : public Component {
  ENGINE_COMPONENT("Engine.ParticleSystem")

 public:
  ParticleSystem();
  // Copies the settings (CopyComponent), not the playback or the stop handlers.
  ParticleSystem& operator=(const ParticleSystem& other);

  ParticleMainModule& main() { return _main; }
  const ParticleMainModule& main() const { return _main; }
  ParticleEmissionModule& emission() { return _emission; }
  const ParticleEmissionModule& emission() const { return _emission; }

  // Each call acts on this system and, with `withChildren`, on the systems below it. Play starts
  // a stopped system and resumes a paused one; a system on an inactive object does not play.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes the particles alive; a system that no longer emits stops.
  void Clear(bool withChildren = true);

  bool isPlaying() const { return _playing && !_paused; }
  bool isEmitting() const { return _emitting && !_paused; }
  bool isPaused() const { return _paused; }
  bool isStopped() const { return !_playing; }
  // Seconds since the system started emitting (within the duration when it loops).
  float time() const { return _time; }

  // Fires when the system stops after playing (not when its object is deactivated).
  Event<>& stopped() { return _stopped; }
  // A particle hit the object (its collision module).
  Event<SceneObject*>& particleCollision() { return _particleCollision; }
  // Particles entered or left a trigger (its trigger module).
  Event<>& particleTrigger() { return _particleTrigger; }
  // The frame's particle update of a playing system was scheduled: once per frame that advances it.
  Event<>& updateJobScheduled() { return _updateJobScheduled; }
  // No particles are simulated, so what would report their hits reports them here.
  void ReportCollision(SceneObject* other);
  void ReportTrigger();

 private:
  friend class ParticleSimulation;

  std::vector<ParticleSystem*> Systems(bool withChildren);
  void PlayOne();
  void StopOne(ParticleSystemStopBehavior behavior);
  void EndEmission();
  // Stopped for good; `notify` fires `stopped`.
  void Halt(bool notify);
  // Moves playback on by `seconds` of game time.
  void Advance(float seconds);

  ParticleMainModule _main;
  ParticleEmissionModule _emission;
  bool _playing = false;
  bool _emitting = false;
  bool _paused = false;
  bool _registered = false;
  float _time = 0.0f;
  float _lingering = 0.0f;  // seconds the last particles still live once emission has ended
  int _playFrame = 0;
  Event<> _stopped;
  Event<SceneObject*> _particleCollision;
  Event<> _particleTrigger;
  Event<> _updateJobScheduled;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::ParticleSystemStopBehavior, StopEmittingAndClear, StopEmitting)
