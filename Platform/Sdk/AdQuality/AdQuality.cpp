/*
 * Records an SDK start with its configuration as JSON, then schedules the scripted success or
 * failure for the caller's callback.
 */
#include "Platform/Sdk/AdQuality/AdQuality.h"

#include "Platform/Sdk/AdQuality/StandIn.h"

namespace Sdk::AdQuality {

void AdQuality::Initialize(std::string_view appKey, const AdQualityConfig& configuration) {
  StandIn& sdk = StandIn::Current();
  Engine::JsonValue config = {{"UserId", configuration.UserId},
                              {"TestMode", configuration.TestMode},
                              {"LogLevel", Engine::Enum<AdQualityLogLevel>::Name(configuration.LogLevel)}};
  sdk._calls.Record("Initialize", appKey, config);
  // Copied, so later changes to the script do not alter an answer already on its way. A start that
  // gets no answer is still recorded.
  const AdQualityScript script = sdk._script;
  if (!script.answers) return;
  sdk._delayed.After(static_cast<const Delivery&>(script), [callback = configuration.AdQualityInitCallback, script] {
    IAdQualityInitCallback* listener = callback;
    // The callback is optional; without one the outcome goes unheard.
    if (!listener) return;
    if (script.error)
      listener->adQualitySdkInitFailed(*script.error, script.errorMessage);
    else
      listener->adQualitySdkInitSuccess();
  });
}

}  // namespace Sdk::AdQuality
