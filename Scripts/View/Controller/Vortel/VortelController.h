// The base of every vortel's steering: a vortel may move from the start of the level timer to its
// end, and turns toward a direction at a bounded rate. The player's joystick steering and the
// bots' steering derive from it; a derived wake or destroy handler calls the base's first.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Vector.h"

namespace Game {

class Vortel;

class VortelController : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.VortelController")

 public:
  // Degrees per second of turn.
  static constexpr float kTurnRate = 720.0f;
  // Directions this short or shorter do not turn the vortel. Compared as a length: 0.1 squared
  // in floats lies just above 0.01, which would let a deflection of exactly 0.1 turn it.
  static constexpr float kDeadZone = 0.1f;

  bool canMove() const { return _canMove; }
  void SetCanMove(bool canMove) { _canMove = canMove; }

  virtual void StartMoving();
  // Also stops the body: its linear and angular velocities become zero.
  virtual void StopMoving();
  // Turns about the world up axis toward the 2D direction (x to world x, y to world z), by at most
  // 720 degrees a second of this frame's time.
  void Rotate(Engine::Vector2 dir);

  Vortel* vortel() const { return _vortel.Get(); }
  Engine::Rigidbody* rigidBody() const { return _rigidBody.Get(); }

 protected:
  VortelController() = default;
  void Awake() override;
  void OnDestroy() override;
  // A vortel enabled while the level timer runs starts moving at once.
  void OnEnable() override;

  Engine::Ref<Vortel> _vortel;
  Engine::Ref<Engine::Rigidbody> _rigidBody;

 private:
  bool _canMove = false;
  Engine::Event<>::Subscription _timerStarted;
  Engine::Event<>::Subscription _timerEnded;
};

}  // namespace Game
