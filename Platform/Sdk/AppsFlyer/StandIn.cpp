#include "Platform/Sdk/AppsFlyer/StandIn.h"

namespace Sdk::AppsFlyer {

StandIn& StandIn::Current() { return Engine::Runtime::Current().Module<StandIn>(); }

void StandIn::Reset() {
  _script = {};
  _calls.Clear();
  _initialised = false;
  _started = false;
  _listener.reset();
  _onRequestResponse.Clear();
  _onInAppResponse.Clear();
  _delayed.Clear();
}

}  // namespace Sdk::AppsFlyer
