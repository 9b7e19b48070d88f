// Copies into every event that takes extra parameters the static event properties that the app
// configuration names ("tracking_event_static_property_names", split at each "," as written:
// untrimmed, empty parts kept). A name without a stored property is skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Service/Tracking/EventModify/ITrackingEventModifyHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Tracking::EventModify {

class TrackingEventStaticPropertyModifier final : public ITrackingEventModifyHandler,
                                                  public Core::Handler::IHandler<ITrackingEvent&>,
                                                  public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Tracking.EventModify.TrackingEventStaticPropertyModifier";

  void Inject(Core::IoC::Resolver& resolver) { _config = resolver.TryResolve<Entity::Config::IConfig>(); }
  void Handle(ITrackingEvent& e) override;

 private:
  // Read on first use; without a configuration or its text there is no list, and the next event
  // tries again.
  const std::vector<std::string>* PropertyNames();

  Entity::Config::IConfig* _config = nullptr;
  std::optional<std::vector<std::string>> _propertyNames;
};

}  // namespace Shared::Service::Tracking::EventModify
