// Gives every event that takes extra parameters "game_start_count": the number of "game_start"
// events tracked on this installation so far, the current one included. The start-up timing
// event is left alone.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Tracking/GameStartCountRepository.h"
#include "Shared/Service/Tracking/EventModify/ITrackingEventModifyHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"

namespace Shared::Service::Tracking::EventModify {

class TrackingEventGameStartCountModifier final : public ITrackingEventModifyHandler,
                                                  public Core::Handler::IHandler<ITrackingEvent&> {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Tracking.EventModify.TrackingEventGameStartCountModifier";

  void Inject(Core::IoC::Resolver& resolver) {
    _gameStartCountRepository = resolver.TryResolve<Repository::Tracking::GameStartCountRepository>();
  }
  // Without its repository it adds nothing.
  void Handle(ITrackingEvent& e) override;

 private:
  Repository::Tracking::GameStartCountRepository* _gameStartCountRepository = nullptr;
};

}  // namespace Shared::Service::Tracking::EventModify
