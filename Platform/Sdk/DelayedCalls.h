// Callbacks that an SDK stand-in fires on the main thread a set number of frames after the call
// that asked for them, in call order, from its module's frame hook.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Sdk {

class DelayedCalls {
 public:
  // `where` names the stand-in in the log when a callback throws.
  explicit DelayedCalls(std::string where) : _where(std::move(where)) {}

  // Runs `fn` in the `frames`-th frame from now; at once, inside this call, when `frames` is 0 or less.
  void After(int frames, std::function<void()> fn);
  // Runs the callbacks due in the current frame. A callback's exception is logged and the others
  // still run; callbacks added meanwhile wait for their own frame.
  void RunDue();
  std::size_t pendingCount() const { return _pending.size(); }

 private:
  struct Pending {
    std::int64_t dueFrame;
    std::function<void()> fn;
  };
  std::string _where;
  std::vector<Pending> _pending;
};

}  // namespace Sdk
