// Marker of objects that take injection from the container (scene behaviours, and container
// objects that use the Resolve helpers). Inject fills the object's dependencies.
#pragma once

#include "Shared/Core/IoC/Container.h"

namespace Shared::Core::IoC {

class IIoC {
 public:
  virtual ~IIoC() = default;
  virtual void Inject(Resolver& /*resolver*/) {}
};

}  // namespace Shared::Core::IoC
