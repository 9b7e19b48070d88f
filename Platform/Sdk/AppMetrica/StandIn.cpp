#include "Platform/Sdk/AppMetrica/StandIn.h"

#include <stdexcept>

namespace Sdk::AppMetrica {

StandIn& StandIn::Current() { return Engine::Runtime::Current().Module<StandIn>(); }

void StandIn::RequireActivated(std::string_view call) const {
  if (!_config) throw std::logic_error("AppMetrica." + std::string(call) + ": AppMetrica is not activated");
}

void StandIn::Reset() {
  _script = {};
  _calls.Clear();
  _config.reset();
  _onActivation.Clear();
  _delayed.Clear();
}

}  // namespace Sdk::AppMetrica
