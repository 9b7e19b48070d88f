/*
 * Also forgets the consent state, which then reads as before any Update.
 */
#include "Platform/Sdk/Ump/StandIn.h"

namespace Sdk::Ump {

void StandIn::Reset() {
  ResetModule();
  _status = ConsentStatus::Unknown;
  _formAvailable = false;
}

}  // namespace Sdk::Ump
