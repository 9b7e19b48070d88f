/*
 * Launches a group of routines without waiting, working from a copied handler list so the chain
 * object may go before its routine runs; the handlers themselves must still be alive then.
 */
#include "Shared/Core/Handler/Routine/ParallelRoutineHandlerChain.h"

#include <utility>

#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"

namespace Shared::Core::Handler::Routine {

namespace {
Engine::Routine StartAll(std::vector<IRoutineHandler<>*> handlers) {
  for (IRoutineHandler<>* h : handlers) Service::Schedule::SharedRoutineServiceExtensions::StartSharedRoutine(h->Handle());
  co_return;
}
}  // namespace

ParallelRoutineHandlerChain::ParallelRoutineHandlerChain(std::vector<IRoutineHandler<>*> handlers)
    : _handlers(std::move(handlers)) {
  // StartAll calls through each pointer unchecked, so nulls must go here.
  std::erase(_handlers, nullptr);
}

Engine::Routine ParallelRoutineHandlerChain::Handle() { return StartAll(_handlers); }

}  // namespace Shared::Core::Handler::Routine
