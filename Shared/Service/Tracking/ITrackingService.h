// The tracking service as producers and the installer see it.
#pragma once

namespace Shared::Service::Tracking {

class ITrackingService {
 public:
  virtual ~ITrackingService() = default;
};

}  // namespace Shared::Service::Tracking
