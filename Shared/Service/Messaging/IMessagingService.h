// The push-messaging service, as the container knows it.
#pragma once

namespace Shared::Service::Messaging {

class IMessagingService {
 public:
  virtual ~IMessagingService() = default;
};

}  // namespace Shared::Service::Messaging
