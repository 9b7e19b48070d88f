// Sets a user property in Firebase Analytics, as text, while Firebase is enabled.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/Handler/IUserPropertyHandler.h"
#include "Shared/Service/Tracking/TrackingValue.h"

namespace Shared::Service::Tracking::Handler::Firebase {

class FirebaseUserPropertyHandler final : public IUserPropertyHandler,
                                          public Core::Handler::IHandler<const std::string&, const TrackingValue&> {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.Handler.Firebase.FirebaseUserPropertyHandler";

  // A missing value is sent as the empty text.
  void Handle(const std::string& key, const TrackingValue& value) override;
};

}  // namespace Shared::Service::Tracking::Handler::Firebase
