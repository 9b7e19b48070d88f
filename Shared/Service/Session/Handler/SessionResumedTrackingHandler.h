// Tracks each resume of the same session as "session_resume_customs", with the resumed activity.
#pragma once

#include <string_view>

#include "Shared/Service/Session/Handler/ISessionHandlers.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Session::Handler {

class SessionResumedTrackingHandler final : public ISessionResumedHandler,
                                            public SessionActivityHandler,
                                            public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Session.Handler.SessionResumedTrackingHandler";

  void Handle(const Entity::Session::SessionEntity& entity,
              const Entity::Session::NativeClassEntity& activity) override;
};

}  // namespace Shared::Service::Session::Handler
