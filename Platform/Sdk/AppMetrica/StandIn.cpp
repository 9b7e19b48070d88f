/*
 * Refuses calls made before activation with a std::logic_error that names the call, and returns
 * the module to its unactivated state.
 */
#include "Platform/Sdk/AppMetrica/StandIn.h"

#include <stdexcept>
#include <string>

namespace Sdk::AppMetrica {

void StandIn::RefuseInactive(std::string_view call) {
  throw std::logic_error("AppMetrica." + std::string(call) + ": AppMetrica is not activated");
}

void StandIn::Reset() {
  ResetModule();
  _config.reset();
  _onActivation.Clear();
}

}  // namespace Sdk::AppMetrica
