// A pickup of an earlier design that spins in place, fades in when it appears and is collected
// once by the player.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Routine.h"

namespace Game {

class Stage;

class Collectable : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Collectable")

 public:
  enum class EType { NONE };
  enum class EPointType { NONE };

  static constexpr float kSpinDegreesPerSecond = 30.0f;
  static constexpr float kFadeInSeconds = 0.5f;

  Engine::Ref<Stage> stage;
  Engine::Ref<Engine::ParticleSystem> spawnFx;
  bool isPreSpawned = false;
  EType type = EType::NONE;
  EPointType PointType = EPointType::NONE;
  int Point = 0;
  float Mass = 0.0f;
  bool restore = false;
  bool collected = false;
  bool replacable = false;

  // Ready to be collected again, and shown.
  void ResetCollectable();
  Engine::Rigidbody* rigidbody() const { return _rigidbody.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  static Engine::Routine CRSpawnFade(Collectable* self);

  Engine::Ref<Engine::Rigidbody> _rigidbody;
};

}  // namespace Game
