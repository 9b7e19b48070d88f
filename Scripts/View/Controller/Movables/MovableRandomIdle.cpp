/*
 * Takes an idle animation from the references on start and hands it to the MovableAnimation on the
 * same object; without an animation nothing is touched.
 */
#include "Scripts/View/Controller/Movables/MovableRandomIdle.h"

#include "Platform/Engine/Log.h"

namespace Game {

void MovableRandomIdle::Start() {
  AnimationController idle = references.GetRandomAnimation();
  if (!idle) return;
  if (MovableAnimation* animation = GetComponent<MovableAnimation>())
    animation->SetAnimation(std::move(idle));
  else
    Engine::Log::Warning("MovableAnimation component not found on " + name());
}

}  // namespace Game
