// Tracks each pause of the session as "session_pause_customs", with the paused activity.
#pragma once

#include <string_view>

#include "Shared/Service/Session/Handler/ISessionHandlers.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Session::Handler {

// The two handler bases do different jobs: ISessionPausedHandler is the type by which the pause
// chain finds its receivers, SessionActivityHandler the call it makes on them. Resumed receivers
// share that second interface, so only the marker keeps pauses and resumes apart.
class SessionPausedTrackingHandler final : public ISessionPausedHandler,
                                           public SessionActivityHandler,
                                           public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Session.Handler.SessionPausedTrackingHandler";

  void Handle(const Entity::Session::SessionEntity& entity,
              const Entity::Session::NativeClassEntity& activity) override;
};

}  // namespace Shared::Service::Session::Handler
