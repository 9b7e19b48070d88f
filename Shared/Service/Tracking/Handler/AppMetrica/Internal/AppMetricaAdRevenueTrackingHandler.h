// Reports a paid ad impression to AppMetrica as ad revenue.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/IAppMetricaTrackingHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Tracking::Handler::AppMetrica::Internal {

// Keeps no state of its own. The marker base places it in the AppMetrica sub-chain, and the
// IHandler base supplies the call through which the chain passes events; it needs both to be
// picked up.
class AppMetricaAdRevenueTrackingHandler final : public IAppMetricaTrackingHandler,
                                                 public Core::Handler::IHandler<ITrackingEvent&>,
                                                 public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Tracking.Handler.AppMetrica.Internal.AppMetricaAdRevenueTrackingHandler";

  // Needs the concrete AdImpressionEvent type, which is why the AppMetrica queue copies such
  // events whole.
  void Handle(ITrackingEvent& e) override;
};

}  // namespace Shared::Service::Tracking::Handler::AppMetrica::Internal
