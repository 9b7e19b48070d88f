// Reports every paid ad impression to AppsFlyer as ad revenue from the mediation network, with
// the impression's details as additional parameters; every other event is ignored.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/Handler/ITrackingHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Tracking::Handler::SharedAppsFlyer {

class AppsFlyerAdRevenueTrackingHandler final : public ITrackingHandler,
                                                public Core::Handler::IHandler<ITrackingEvent&>,
                                                public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Tracking.Handler.SharedAppsFlyer.AppsFlyerAdRevenueTrackingHandler";

  void Handle(ITrackingEvent& e) override;
};

}  // namespace Shared::Service::Tracking::Handler::SharedAppsFlyer
