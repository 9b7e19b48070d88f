// The engine's main thread and the queue through which other threads hand work to it. Posted
// callbacks run at the start of the next frame, in the order they were posted.
#pragma once

#include <functional>

namespace Engine {

class MainThread {
 public:
  // Thread-safe; the callback runs on the main thread during the next frame.
  static void Post(std::function<void()> fn);
  // Runs fn at once when called on the main thread, else posts it.
  static void RunOrPost(std::function<void()> fn);
  static bool IsMainThread();

  // Internal: the runtime claims the calling thread, drains the queue and drops stale work.
  static void ClaimCurrentThread();
  static void Drain();
  static void DiscardPending();
  static std::size_t PendingCount();
};

}  // namespace Engine
