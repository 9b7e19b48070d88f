// A handler step that runs over several frames: Handle returns a routine (IRoutineHandler<> takes
// no argument, IRoutineHandler<T> one).
#pragma once

#include "Platform/Engine/Routine.h"

namespace Shared::Core::Handler::Routine {

template <class... Args>
class IRoutineHandler {
 public:
  virtual ~IRoutineHandler() = default;
  virtual Engine::Routine Handle(Args... args) = 0;
};

// The same interface under the name some callers use.
using ICoroutineHandler = IRoutineHandler<>;

}  // namespace Shared::Core::Handler::Routine
