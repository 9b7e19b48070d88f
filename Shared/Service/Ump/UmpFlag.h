// Whether this run's consent flow has ended (form shown, not needed, failed or timed out): set
// once when the start-up consent run completes and polled each frame by the attribution start,
// which may run on another thread, so it is atomic.
#pragma once

#include <atomic>

namespace Shared::Service::Ump {

class UmpFlag {
 public:
  static bool IsUmpReady() { return Flag().load(std::memory_order_acquire); }
  static void SetIsUmpReady(bool ready) { Flag().store(ready, std::memory_order_release); }

 private:
  static std::atomic<bool>& Flag() {
    static std::atomic<bool> flag{false};
    return flag;
  }
};

}  // namespace Shared::Service::Ump
