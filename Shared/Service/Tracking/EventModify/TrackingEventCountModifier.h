// Advances the persistent counter of every counted event and hands it the new value, whether or
// not a sender reports it.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Tracking/EventCountRepository.h"
#include "Shared/Service/Tracking/EventModify/ITrackingEventModifyHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"

namespace Shared::Service::Tracking::EventModify {

class TrackingEventCountModifier final : public ITrackingEventModifyHandler,
                                         public Core::Handler::IHandler<ITrackingEvent&> {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.EventModify.TrackingEventCountModifier";

  void Inject(Core::IoC::Resolver& resolver) {
    _eventCountRepository = resolver.TryResolve<Repository::Tracking::IEventCountRepository>();
  }
  // Without its repository it counts nothing.
  void Handle(ITrackingEvent& e) override;

 private:
  Repository::Tracking::IEventCountRepository* _eventCountRepository = nullptr;
};

}  // namespace Shared::Service::Tracking::EventModify
