// A smoothed frame rate, measured each frame and handed to pluggable handlers.
#pragma once

#include <initializer_list>
#include <memory>

namespace Shared::Service::Fps {

class ISharedFpsHandler {
 public:
  virtual ~ISharedFpsHandler() = default;
  virtual void Handle(int framePerSecond) = 0;
};

class ISharedFpsService {
 public:
  virtual ~ISharedFpsService() = default;
  // Adds each handler once; returns the service, so that calls chain.
  virtual ISharedFpsService& Add(std::initializer_list<std::shared_ptr<ISharedFpsHandler>> handlers) = 0;
};

}  // namespace Shared::Service::Fps
