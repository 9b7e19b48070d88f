// Callbacks that an SDK stand-in fires a set number of frames after the call that asked for them,
// in call order, from its module's frame hook: on the main thread, or on a worker thread when a
// test asks for it (as SDKs that answer from their own threads do).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"

namespace Sdk {

// When and where a stand-in answers a call: in the `delayFrames`-th frame after it (0: inside the
// call), on the main thread or on a worker thread. A worker runs while the main thread waits for
// it, so the answer comes off the main thread without racing it: callers that need the main
// thread must hand over, and a run stays deterministic.
struct Delivery {
  int delayFrames = 1;
  bool workerThread = false;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("delayFrames", &Delivery::delayFrames),
                      Engine::Json::Field("workerThread", &Delivery::workerThread)};
  }
};

class DelayedCalls {
 public:
  // `where` names the stand-in in the log when a callback throws.
  explicit DelayedCalls(std::string where) : _where(std::move(where)) {}

  // Runs `fn` in the `frames`-th frame from now; at once, inside this call, when `frames` is 0 or less.
  void After(int frames, std::function<void()> fn);
  void After(Delivery when, std::function<void()> fn);
  // Runs the callbacks due in the current frame. A callback's exception is logged and the others
  // still run; callbacks added meanwhile wait for their own frame.
  void RunDue();
  // Drops every pending callback.
  void Clear() { _pending.clear(); }
  std::size_t pendingCount() const { return _pending.size(); }

 private:
  struct Pending {
    std::int64_t dueFrame;
    bool workerThread;
    std::function<void()> fn;
  };
  void Run(const Pending& p) const;

  std::string _where;
  std::vector<Pending> _pending;
};

}  // namespace Sdk
