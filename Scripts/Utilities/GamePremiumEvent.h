// Notifications of the no-ads period: raised by the premium service when a period starts and when
// it ends. An event with no subscriber is a no-op, so raising either never needs a check.
#pragma once

#include "Platform/Engine/Event.h"

namespace Utilities {

class GamePremiumEvent {
 public:
  static Engine::Event<>& OnPremiumEnabled() {
    static Engine::Event<> e;
    return e;
  }
  static Engine::Event<>& OnPremiumExpired() {
    static Engine::Event<> e;
    return e;
  }
};

}  // namespace Utilities
