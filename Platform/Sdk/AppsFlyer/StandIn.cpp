/*
 * Queues the scripted answer to a request with the status code fixed at the time of asking (200
 * carries an empty description, 404 carries "status 404"), and resets the SDK state.
 */
#include "Platform/Sdk/AppsFlyer/StandIn.h"

namespace Sdk::AppsFlyer {

void StandIn::Respond(Engine::Event<const AppsFlyerRequestEventArgs&>& event) {
  const int code = _script.responseStatusCode;
  _delayed.After(_script.responses, [&event, code] {
    event.Invoke({code, code == 200 ? std::string() : "status " + std::to_string(code)});
  });
}

void StandIn::Reset() {
  ResetModule();
  _initialised = false;
  _started = false;
  _listener.reset();
  _onRequestResponse.Clear();
  _onInAppResponse.Clear();
}

}  // namespace Sdk::AppsFlyer
