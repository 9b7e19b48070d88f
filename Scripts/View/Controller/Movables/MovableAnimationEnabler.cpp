/*
 * Looks the animator up once on waking; a miss is logged and leaves the reference null.
 */
#include "Scripts/View/Controller/Movables/MovableAnimationEnabler.h"

#include "Platform/Engine/Log.h"

namespace Game {

void MovableAnimationEnabler::Awake() {
  _animator = GetComponentInParent<Engine::Animator>();
  if (!_animator) Engine::Log::Warning("Animator component not found in parent for " + name());
}

}  // namespace Game
