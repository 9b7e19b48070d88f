// A stand-alone prop chaser that judges props by their rendered footprint: while the match is
// played it heads for the nearest prop whose footprint fits its vortel, at 5 units a second,
// inside a search sphere that widens while it holds nothing that fits.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Physics/Rigidbody.h"

namespace Game {

class Vortel;

class AiController : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.AiController")

 public:
  static constexpr float kSpeed = 5.0f;
  static constexpr float kMaxPickDistance = 50000.0f;

  // ---- editor-set values
  Engine::Ref<Vortel> vortel;
  Engine::Ref<Engine::Rigidbody> rig;
  // Nothing reads it.
  float maxMoveSpeed = 0.0f;
  bool canMove = false;
  Engine::LayerMask eatableObjectsMask;
  float minDetectionRadius = 0.0f;
  // 1 to 5 in the editor.
  float searchSpeed = 1.0f;
  float detectionRadius = 0.0f;

  void StartMoving() { canMove = true; }
  // Also stops the body.
  void StopMoving();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Event<>::Subscription _timerStarted;
  Engine::Event<>::Subscription _timerEnded;
};

}  // namespace Game
