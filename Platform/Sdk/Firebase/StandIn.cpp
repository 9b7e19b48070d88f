#include "Platform/Sdk/Firebase/StandIn.h"

namespace Sdk::Firebase {

void StandIn::RequireAvailable(std::string_view call) const {
  // An empty optional never equals Available, so a call made before the answer is refused too.
  if (_checked == DependencyStatus::Available) return;
  throw FirebaseException(std::string(call) + ": Firebase is not available (dependency check: " +
                          (_checked ? Engine::Enum<DependencyStatus>::Name(*_checked) : std::string("not answered")) +
                          ")");
}

void StandIn::RenewToken(std::string token, Delivery when) {
  _delayed.After(when, [this, token = std::move(token)] { _tokenReceived.Invoke({token}); });
}

void StandIn::Reset() {
  ResetModule();
  _checked.reset();
  _uncaughtExceptionsAsFatal = false;
  _tokenReceived.Clear();
  _messageReceived.Clear();
}

}  // namespace Sdk::Firebase
