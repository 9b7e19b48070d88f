// A routine handler whose routine starts every handler's routine on the shared routine host, in
// order, and ends at once without waiting for them; an error in one leaves the others running.
#pragma once

#include <vector>

#include "Shared/Core/Handler/MarkerMembers.h"
#include "Shared/Core/Handler/Routine/IRoutineHandler.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::Handler::Routine {

class ParallelRoutineHandlerChain : public IRoutineHandler<>, public Utilities::ISharedUtility {
 public:
  // Null handlers are left out.
  explicit ParallelRoutineHandlerChain(std::vector<IRoutineHandler<>*> handlers);
  Engine::Routine Handle() override;

  const std::vector<IRoutineHandler<>*>& handlers() const { return _handlers; }

  template <class Marker>
  static ParallelRoutineHandlerChain CreateChainFromType() {
    return ParallelRoutineHandlerChain(MarkerMembers<IRoutineHandler<>, Marker>());
  }

 private:
  std::vector<IRoutineHandler<>*> _handlers;
};

// The same chain under the name some callers use.
using ParallelCoroutineHandlerChain = ParallelRoutineHandlerChain;

}  // namespace Shared::Core::Handler::Routine
