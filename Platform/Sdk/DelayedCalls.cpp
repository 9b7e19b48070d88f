#include "Platform/Sdk/DelayedCalls.h"

#include <exception>
#include <utility>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Sdk {

void DelayedCalls::After(int frames, std::function<void()> fn) {
  if (!fn) return;
  if (frames <= 0) {
    fn();
    return;
  }
  _pending.push_back({static_cast<std::int64_t>(Engine::Time::frameCount()) + frames, std::move(fn)});
}

void DelayedCalls::RunDue() {
  const std::int64_t now = Engine::Time::frameCount();
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending& p : _pending) (p.dueFrame <= now ? due : later).push_back(std::move(p));
  _pending = std::move(later);
  for (Pending& p : due) {
    try {
      p.fn();
    } catch (const std::exception& e) {
      Engine::Log::Exception(e, _where);
    } catch (...) {
      Engine::Log::ExceptionText("Unknown exception in " + _where);
    }
  }
}

}  // namespace Sdk
