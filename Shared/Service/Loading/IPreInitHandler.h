// Markers of the start-up's extension points: container objects that implement one of them and
// IHandler<> run before the start-up services (pre-init) or after them (post-init), in binding
// order, synchronously.
#pragma once

namespace Shared::Service::Loading {

class IPreInitHandler {
 public:
  virtual ~IPreInitHandler() = default;
};

class IPostInitHandler {
 public:
  virtual ~IPostInitHandler() = default;
};

}  // namespace Shared::Service::Loading
