// The container's own initialisation step, apart from the start-up chain's IInitializable: when
// installing ends, the container creates every binding that implements it and calls Initialize()
// once on each, in binding order, after the eager bindings exist.
#pragma once

namespace Shared::Core::IoC {

class IContainerInitializable {
 public:
  virtual ~IContainerInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace Shared::Core::IoC
