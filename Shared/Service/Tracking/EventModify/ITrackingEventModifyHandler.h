// Marker of the event modifiers, which add the parameters every event shares before any sender
// sees it: the tracking service's modifier chain is every container object that implements it
// and IHandler<ITrackingEvent&>, in binding order.
#pragma once

namespace Shared::Service::Tracking::EventModify {

class ITrackingEventModifyHandler {
 public:
  virtual ~ITrackingEventModifyHandler() = default;
};

}  // namespace Shared::Service::Tracking::EventModify
