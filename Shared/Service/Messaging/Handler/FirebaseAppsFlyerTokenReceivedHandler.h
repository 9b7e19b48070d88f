// Hands the push token to AppsFlyer as its uninstall-tracking token.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Service/Messaging/Handler/IMessagingTokenReceivedHandler.h"

namespace Shared::Service::Messaging::Handler {

class FirebaseAppsFlyerTokenReceivedHandler final : public IMessagingTokenReceivedHandler, public ITokenHandler {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Messaging.Handler.FirebaseAppsFlyerTokenReceivedHandler";

  // An empty token is not passed on.
  void Handle(const std::string& token) override;
};

}  // namespace Shared::Service::Messaging::Handler
