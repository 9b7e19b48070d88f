#include "UtilityFramework/Utils/RoutineHelper.h"

#include <utility>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"

Engine::Routine RoutineHelper::CRDelayAction(float delay, Action action) {
  co_await Engine::WaitSeconds{delay};
  if (action) action();
}

Engine::Routine RoutineHelper::CRDelayRealtimeAction(float delay, Action action) {
  co_await Engine::WaitRealtime{delay};
  if (action) action();
}

Engine::Routine RoutineHelper::CRDelayFrameAction(int frameCount, Action action) {
  for (int waited = 0; waited < frameCount; ++waited) co_await Engine::NextFrame{};
  if (action) action();
}

Engine::Routine RoutineHelper::CRDelayUntilAction(std::function<bool()> predicate, Action action) {
  // The first test comes from the runner in the next frame, never inside the starting call.
  co_await Engine::NextFrame{};
  // A named awaiter: GCC 12 mishandles the destruction of a temporary one that owns a capture.
  Engine::WaitUntil holds{std::move(predicate)};
  co_await holds;
  if (action) action();
}

Engine::Routine RoutineHelper::WaitSmoothlyForSeconds(Engine::Behaviour* /*behaviour*/, float seconds) {
  if (!(seconds > 0.0f)) co_return;
  const int steps = Engine::Mathf::CeilToInt(seconds / Engine::Time::fixedDeltaTime());
  for (int i = 0; i < steps; ++i) co_await Engine::NextPhysicsStep{};
}
