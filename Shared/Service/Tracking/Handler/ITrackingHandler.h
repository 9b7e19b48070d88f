// Marker of the event senders (one per analytics SDK): the tracking service's sender chain is
// every container object that implements it and IHandler<ITrackingEvent&>, in binding order.
#pragma once

namespace Shared::Service::Tracking::Handler {

class ITrackingHandler {
 public:
  virtual ~ITrackingHandler() = default;
};

}  // namespace Shared::Service::Tracking::Handler
