// The in-play ads' static notification of a click; a provider integration would raise it.
#pragma once

#include "Platform/Engine/Event.h"
#include "Shared/Service/InPlayAds/IInPlayAd.h"

namespace Shared::Service::InPlayAds {

class InplayEvents {
 public:
  static Engine::Event<IInPlayAd&>& InPlayAdClicked() {
    static Engine::Event<IInPlayAd&> e;
    return e;
  }
};

}  // namespace Shared::Service::InPlayAds
