/*
 * Wraps the Amazon start in a one-step routine; the app id is read when Handle is called and
 * copied into the coroutine, so it outlives the caller's text.
 */
#include "Shared/Service/Ads/SharedLevelPlay/PreHandler/LevelPlayPreInitApsHandler.h"

#include <string>

#include "Platform/Sdk/Aps/Aps.h"

namespace Shared::Service::Ads::SharedLevelPlay::PreHandler {

namespace {
Engine::Routine StartAmazon(std::string appId) {
  Sdk::Aps::Amazon::Initialize(appId);
  co_return;
}
}  // namespace

Engine::Routine LevelPlayPreInitApsHandler::Handle() {
  return StartAmazon(_config ? _config->ApsAppId().value_or("") : std::string());
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::PreHandler
