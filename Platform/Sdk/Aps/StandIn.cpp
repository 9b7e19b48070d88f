/*
 * Answers sent requests and looks them up by slot. The answered flag lives in the shared state, so
 * all copies of a SentRequest agree on it.
 */
#include "Platform/Sdk/Aps/StandIn.h"

#include <utility>

namespace Sdk::Aps {

void SentRequest::Succeed(const AdResponse& response) {
  // The flag is set before the handlers run, so a handler that answers again changes nothing.
  if (std::exchange(_state->answered, true)) return;
  _state->onSuccess.Invoke(response);
}

void SentRequest::FailWithError(const AdError& error) {
  if (std::exchange(_state->answered, true)) return;
  _state->onFailedWithError.Invoke(error);
}

void SentRequest::Fail(const std::string& message) {
  if (std::exchange(_state->answered, true)) return;
  _state->onFailed.Invoke(message);
}

void StandIn::Reset() {
  ResetModule();
  _requests.clear();
}

// The index drops only on a slot match: for slots a, b, a, index 1 of "a" gives the third request.
std::optional<SentRequest> StandIn::Find(const std::string& slotId, std::size_t index) const {
  for (const SentRequest& r : _requests)
    if (r.slotId() == slotId && index-- == 0) return r;
  return std::nullopt;
}

std::size_t StandIn::PendingCount(const std::string& slotId) const {
  std::size_t n = 0;
  for (const SentRequest& r : _requests) n += r.slotId() == slotId && !r.answered();
  return n;
}

}  // namespace Sdk::Aps
