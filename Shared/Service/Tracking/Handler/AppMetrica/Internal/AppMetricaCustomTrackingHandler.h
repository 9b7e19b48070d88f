// Reports every event with a flat form to AppMetrica as a custom event whose parameters are the
// flat form as one compact JSON object, in its order (missing values as null).
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/IAppMetricaTrackingHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Tracking::Handler::AppMetrica::Internal {

class AppMetricaCustomTrackingHandler final : public IAppMetricaTrackingHandler,
                                              public Core::Handler::IHandler<ITrackingEvent&>,
                                              public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Tracking.Handler.AppMetrica.Internal.AppMetricaCustomTrackingHandler";

  void Handle(ITrackingEvent& e) override;
};

}  // namespace Shared::Service::Tracking::Handler::AppMetrica::Internal
