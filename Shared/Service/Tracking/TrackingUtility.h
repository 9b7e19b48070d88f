// The static tracking facade. The installer hands it the tracking service when the container
// creates one; events tracked before that are dropped.
#pragma once

#include "Shared/Service/Tracking/ITrackingService.h"

namespace Shared::Service::Tracking {

class TrackingUtility {
 public:
  static ITrackingService* TrackingService();
  static void SetTrackingService(ITrackingService* service);
};

}  // namespace Shared::Service::Tracking
