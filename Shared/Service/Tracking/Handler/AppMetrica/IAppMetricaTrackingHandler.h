// Marker of the AppMetrica sub-senders: the AppMetrica sender's sub-chain is every container
// object that implements it and IHandler<ITrackingEvent&>, in binding order.
#pragma once

namespace Shared::Service::Tracking::Handler::AppMetrica {

class IAppMetricaTrackingHandler {
 public:
  virtual ~IAppMetricaTrackingHandler() = default;
};

}  // namespace Shared::Service::Tracking::Handler::AppMetrica
