/*
 * Passes each non-empty push token straight to AppsFlyer; no state is kept, so a repeated token is
 * sent again.
 */
#include "Shared/Service/Messaging/Handler/FirebaseAppsFlyerTokenReceivedHandler.h"

#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"

namespace Shared::Service::Messaging::Handler {

void FirebaseAppsFlyerTokenReceivedHandler::Handle(const std::string& token) {
  if (token.empty()) return;
  Sdk::AppsFlyer::AppsFlyer::updateServerUninstallToken(token);
}

}  // namespace Shared::Service::Messaging::Handler
