// Marker of the push-token receivers: every container object that carries it and handles a token
// text is a member of the messaging service's token chain, in binding order.
#pragma once

#include <string>

#include "Shared/Core/Handler/IHandler.h"

namespace Shared::Service::Messaging::Handler {

class IMessagingTokenReceivedHandler {
 public:
  virtual ~IMessagingTokenReceivedHandler() = default;
};

using ITokenHandler = Core::Handler::IHandler<const std::string&>;

}  // namespace Shared::Service::Messaging::Handler
