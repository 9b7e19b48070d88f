#include "Platform/Sdk/Facebook/StandIn.h"

namespace Sdk::Facebook {

StandIn& StandIn::Current() { return Engine::Runtime::Current().Module<StandIn>(); }

void StandIn::AnswerInit(InitDelegate onInitComplete) {
  _delayed.After(_script.init, [this, initializes = _script.initializes, onInitComplete = std::move(onInitComplete)] {
    _initialized = _initialized || initializes;
    if (onInitComplete) onInitComplete();
  });
}

void StandIn::Reset() {
  _script = {};
  _calls.Clear();
  _initialized = false;
  _delayed.Clear();
}

}  // namespace Sdk::Facebook
