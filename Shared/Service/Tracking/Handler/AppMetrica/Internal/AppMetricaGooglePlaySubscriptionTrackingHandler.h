// Reports a subscription purchase to AppMetrica as purchase revenue.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/IAppMetricaTrackingHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Tracking::Handler::AppMetrica::Internal {

// Keeps no state of its own. It joins the AppMetrica sub-chain through its marker base and
// receives events through its IHandler base, so both are needed for it to be called.
class AppMetricaGooglePlaySubscriptionTrackingHandler final : public IAppMetricaTrackingHandler,
                                                              public Core::Handler::IHandler<ITrackingEvent&>,
                                                              public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Tracking.Handler.AppMetrica.Internal.AppMetricaGooglePlaySubscriptionTrackingHandler";

  // Needs the concrete GooglePlaySubscriptionParams type; a copy reduced to name and flat form
  // would be ignored, so the AppMetrica queue copies these events whole.
  void Handle(ITrackingEvent& e) override;
};

}  // namespace Shared::Service::Tracking::Handler::AppMetrica::Internal
