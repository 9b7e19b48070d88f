#include "Platform/Sdk/Ump/StandIn.h"

namespace Sdk::Ump {

StandIn& StandIn::Current() { return Engine::Runtime::Current().Module<StandIn>(); }

void StandIn::Reset() {
  _script = {};
  _calls.Clear();
  _status = ConsentStatus::Unknown;
  _formAvailable = false;
  _delayed.Clear();
}

}  // namespace Sdk::Ump
