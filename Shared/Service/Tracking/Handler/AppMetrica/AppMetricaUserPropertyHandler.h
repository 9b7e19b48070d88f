// Reports a user property to AppMetrica's user profile: a text as a custom text attribute, a
// 32-bit integer as a custom number attribute; other values are not reported.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/Handler/IUserPropertyHandler.h"
#include "Shared/Service/Tracking/TrackingValue.h"

namespace Shared::Service::Tracking::Handler::AppMetrica {

class AppMetricaUserPropertyHandler final : public IUserPropertyHandler,
                                            public Core::Handler::IHandler<const std::string&, const TrackingValue&> {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Tracking.Handler.AppMetrica.AppMetricaUserPropertyHandler";

  void Handle(const std::string& key, const TrackingValue& value) override;
};

}  // namespace Shared::Service::Tracking::Handler::AppMetrica
