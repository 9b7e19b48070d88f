#include "Shared/Core/Handler/Routine/SequenceRoutineHandlerChain.h"

#include <utility>

namespace Shared::Core::Handler::Routine {

namespace {
// The handlers are copied into the frame, so the chain object may go before its routine ends.
Engine::Routine RunInSequence(std::vector<IRoutineHandler<>*> handlers) {
  for (IRoutineHandler<>* h : handlers) co_await h->Handle();
}
}  // namespace

SequenceRoutineHandlerChain::SequenceRoutineHandlerChain(std::vector<IRoutineHandler<>*> handlers)
    : _handlers(std::move(handlers)) {
  std::erase(_handlers, nullptr);
}

Engine::Routine SequenceRoutineHandlerChain::Handle() { return RunInSequence(_handlers); }

}  // namespace Shared::Core::Handler::Routine
