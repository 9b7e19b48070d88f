// The bot steering that follows the match: while it is played, the bot heads for the nearest prop
// its vortel may swallow inside a search sphere that widens while it holds nothing acceptable.
// With the AI-bot switch on the bot moves at a fixed speed and marks the prop it takes, so that
// no other bot takes it; it keeps that prop until it is swallowed, sinks or disappears.
#pragma once

#include <array>

#include "Platform/Engine/Physics/Collider.h"
#include "Scripts/View/Controller/Bot/BotVortelController.h"

namespace Game {

class FallingObject;

class BotTimerBest : public BotVortelController {
  ENGINE_COMPONENT("Game.BotTimerBest")

 public:
  static constexpr std::size_t kBufferSize = 30;
  // Props this far away or farther are never picked.
  static constexpr float kMaxPickDistance = 50000.0f;
  static constexpr float kMoveModifier = 0.1f;

  // Nothing reads it.
  float maxMoveSpeed = 0.0f;

  // The colliders in the search sphere (at most 30, in creation order); none widens the sphere.
  int GetCloseEatableColliders();
  // The nearest acceptable prop's object, or none; with the AI-bot switch on the prop is marked.
  Engine::SceneObject* GetClosestEatableObject();
  void Move();

  Engine::Vector3 targetPos() const { return _targetPos; }
  // The prop held with the AI-bot switch on.
  FallingObject* heldTarget() const { return _held.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  bool SwitchOn() const;
  // A held prop stays while present, unpaid, not disposed of and not below the ground.
  bool IsStillValid(const FallingObject& prop) const;
  void ReleaseHeld();

  std::array<Engine::Collider*, kBufferSize> _detectedColliders{};
  Engine::Vector3 _targetPos;
  Engine::Ref<FallingObject> _held;
};

}  // namespace Game
