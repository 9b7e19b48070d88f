// A routine handler that runs its handlers' routines one after another, each to its end; an
// error in one ends the chain's routine with it.
#pragma once

#include <vector>

#include "Shared/Core/Handler/MarkerMembers.h"
#include "Shared/Core/Handler/Routine/IRoutineHandler.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::Handler::Routine {

class SequenceRoutineHandlerChain : public IRoutineHandler<>, public Utilities::ISharedUtility {
 public:
  // Null handlers are left out.
  explicit SequenceRoutineHandlerChain(std::vector<IRoutineHandler<>*> handlers);
  Engine::Routine Handle() override;

  const std::vector<IRoutineHandler<>*>& handlers() const { return _handlers; }

  template <class Marker>
  static SequenceRoutineHandlerChain CreateChainFromType() {
    return SequenceRoutineHandlerChain(MarkerMembers<IRoutineHandler<>, Marker>());
  }

 private:
  std::vector<IRoutineHandler<>*> _handlers;
};

}  // namespace Shared::Core::Handler::Routine
