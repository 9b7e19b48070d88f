/*
 * Schedules the answer to an Init and clears the initialised state on reset.
 */
#include "Platform/Sdk/Facebook/StandIn.h"

namespace Sdk::Facebook {

void StandIn::AnswerInit(InitDelegate onInitComplete) {
  _delayed.After(_script.init, [this, initializes = _script.initializes, onInitComplete = std::move(onInitComplete)] {
    // Set before the callback so that it sees the outcome; once true, a later unsuccessful Init
    // leaves it true.
    _initialized = _initialized || initializes;
    if (onInitComplete) onInitComplete();
  });
}

void StandIn::Reset() {
  ResetModule();
  _initialized = false;
}

}  // namespace Sdk::Facebook
