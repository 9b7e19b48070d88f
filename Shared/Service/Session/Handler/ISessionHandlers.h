// Markers of the session service's receivers: container objects that implement one of them and
// its handler interface are told, in binding order, of every new session (the new record), or of
// every pause or resume (the stored record and the activity it happened in).
#pragma once

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Entity/Session/SessionEntity.h"

namespace Shared::Service::Session::Handler {

using SessionCreatedHandler = Core::Handler::IHandler<const Entity::Session::SessionEntity&>;
using SessionActivityHandler =
    Core::Handler::IHandler<const Entity::Session::SessionEntity&, const Entity::Session::NativeClassEntity&>;

class ISessionCreatedHandler {
 public:
  virtual ~ISessionCreatedHandler() = default;
};

class ISessionPausedHandler {
 public:
  virtual ~ISessionPausedHandler() = default;
};

class ISessionResumedHandler {
 public:
  virtual ~ISessionResumedHandler() = default;
};

}  // namespace Shared::Service::Session::Handler
