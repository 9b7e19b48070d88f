/*
 * Draws a speed and side offset from the walk's ranges for the spline adapter, then gives the
 * walk's animation to MovableAnimation. Start and later enables both go through SetWalk, where
 * _isWalking keeps a running walk from being replaced until a disable clears it.
 */
#include "Scripts/View/Controller/Movables/MovableRandomWalk.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

namespace Game {

void MovableRandomWalk::Start() {
  _isInitialized = true;
  _isWalking = false;
  SetWalk();
}

void MovableRandomWalk::OnEnable() {
  // The first enable comes before the start, which sets the first walk.
  if (_isInitialized) SetWalk();
}

void MovableRandomWalk::SetWalk() {
  if (_isWalking) return;
  MovableSplineAdapter* adapter = GetComponent<MovableSplineAdapter>();
  if (!adapter) {
    Engine::Log::Warning("MovableComponent not found on " + name());
    return;
  }
  const WalkAnimation* walk = references.GetRandomAnimation();
  if (!walk) {
    Engine::Log::Warning("No walk animation available in references for " + name());
    return;
  }
  float speed = Engine::Random::Range(walk->minSpeed, walk->maxSpeed);
  // With the flag set, a draw above 0.5 turns 2 into -2.
  if (walk->canBeNegativeSpeed && Engine::Random::value() > 0.5f) speed = -speed;
  adapter->SetSpeed(speed);
  adapter->SetXOffset(Engine::Random::Range(references.minXOffset, references.maxXOffset));
  if (MovableAnimation* animation = GetComponent<MovableAnimation>()) animation->SetAnimation(walk->animation);
  // Set only once a walk was applied, so a failed try is repeated at the next enable.
  _isWalking = true;
}

}  // namespace Game
