// A static new-session event that nothing raises or hears; the hub's session event
// (SharedCoreEvents::Session) is the one in use.
#pragma once

#include <cstdint>

#include "Platform/Engine/Event.h"

namespace Shared::Service::Session {

class SessionEvents {
 public:
  // Takes the session id.
  static Engine::Event<std::int64_t>& OnNewSessionCreatedEvent();
};

}  // namespace Shared::Service::Session
