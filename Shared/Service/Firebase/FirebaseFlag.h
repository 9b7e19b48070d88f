// Whether the Firebase SDK is ready for use on this device: set once by the dependency check,
// which reports off the main thread, and read by every Firebase use, so it is atomic.
#pragma once

#include <atomic>

namespace Shared::Service::Firebase {

class FirebaseFlag {
 public:
  static bool IsEnabled() { return Flag().load(std::memory_order_acquire); }
  static void SetIsEnabled(bool enabled) { Flag().store(enabled, std::memory_order_release); }

 private:
  static std::atomic<bool>& Flag() {
    static std::atomic<bool> flag{false};
    return flag;
  }
};

}  // namespace Shared::Service::Firebase
