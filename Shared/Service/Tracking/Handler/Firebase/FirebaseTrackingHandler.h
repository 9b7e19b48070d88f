// Logs every event with a flat form to Firebase Analytics while Firebase is enabled; events
// tracked before that are not sent to Firebase later.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/Handler/ITrackingHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Tracking::Handler::Firebase {

class FirebaseTrackingHandler final : public ITrackingHandler,
                                      public Core::Handler::IHandler<ITrackingEvent&>,
                                      public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.Handler.Firebase.FirebaseTrackingHandler";

  void Handle(ITrackingEvent& e) override;
};

}  // namespace Shared::Service::Tracking::Handler::Firebase
