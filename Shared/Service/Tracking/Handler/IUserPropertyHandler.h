// Marker of the user-property senders: the tracking service's user-property chain is every
// container object that implements it and IHandler<const std::string&, const TrackingValue&>,
// in binding order.
#pragma once

namespace Shared::Service::Tracking::Handler {

class IUserPropertyHandler {
 public:
  virtual ~IUserPropertyHandler() = default;
};

}  // namespace Shared::Service::Tracking::Handler
