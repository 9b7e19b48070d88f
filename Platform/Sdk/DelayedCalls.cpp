/*
 * Runs callbacks at once or keeps them until RunDue reaches their frame. Immediate callbacks pass
 * exceptions to the caller, queued ones have them logged.
 */
#include "Platform/Sdk/DelayedCalls.h"

#include <exception>
#include <thread>
#include <utility>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Sdk {

void DelayedCalls::After(int frames, std::function<void()> fn) { After(Delivery{frames, false}, std::move(fn)); }

void DelayedCalls::After(Delivery when, std::function<void()> fn) {
  if (!fn) return;
  if (when.delayFrames <= 0) {
    // Inside the call: an exception reaches the caller, as the SDK call's own would.
    if (!when.workerThread) {
      fn();
      return;
    }
    // An exception leaving a thread's function would end the process, so it is carried over and
    // rethrown after the join.
    std::exception_ptr failure;
    std::thread worker([&] {
      try {
        fn();
      } catch (...) {
        failure = std::current_exception();
      }
    });
    worker.join();
    if (failure) std::rethrow_exception(failure);
    return;
  }
  _pending.push_back(
      {static_cast<std::int64_t>(Engine::Time::frameCount()) + when.delayFrames, when.workerThread, std::move(fn)});
}

void DelayedCalls::RunDue() {
  const std::int64_t now = Engine::Time::frameCount();
  std::vector<Pending> due;
  std::vector<Pending> later;
  // The split keeps call order and finishes before any callback runs, so a callback may call After
  // or Clear without disturbing the loop over the due ones.
  for (Pending& p : _pending) (p.dueFrame <= now ? due : later).push_back(std::move(p));
  _pending = std::move(later);
  for (const Pending& p : due) Run(p);
}

void DelayedCalls::Run(const Pending& p) const {
  // The guard runs on the thread of the callback itself, since a catch around the join would see
  // nothing.
  auto guarded = [&] {
    try {
      p.fn();
    } catch (const std::exception& e) {
      Engine::Log::Exception(e, _where);
    } catch (...) {
      Engine::Log::ExceptionText("Unknown exception in " + _where);
    }
  };
  if (!p.workerThread) {
    guarded();
    return;
  }
  std::thread worker(guarded);
  worker.join();
}

}  // namespace Sdk
