// Tracks each new session as "session_start_customs" and makes its id the static event property
// "session_id" (64-bit), which every later event carries.
#pragma once

#include <string_view>

#include "Shared/Service/Session/Handler/ISessionHandlers.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Session::Handler {

class SessionCreatedTrackingHandler final : public ISessionCreatedHandler,
                                            public SessionCreatedHandler,
                                            public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Session.Handler.SessionCreatedTrackingHandler";

  void Handle(const Entity::Session::SessionEntity& entity) override;
};

}  // namespace Shared::Service::Session::Handler
