// Passes events to the AppMetrica sub-senders (ad revenue, custom event, subscription revenue).
// Until AppMetrica is activated the events wait in a queue, which has no bound and no timer: it
// drains only when an event is tracked after activation, at most 100 events (oldest first) per
// tracked event. Inside the engine's editor nothing is sent.
//
// The queue keeps its own copies, holding what the sub-senders read of each event, as the tracked
// events belong to their producers. Each is taken off the queue before it is passed on, so an event
// tracked while one is being sent (an error logged by a sub-sender becomes a "game_error") finds a
// consistent queue and may drain it further itself.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/Handler/SequenceHandlerChain.h"
#include "Shared/Service/Tracking/Handler/ITrackingHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Tracking::Handler::AppMetrica {

class AppMetricaTrackingHandler final : public ITrackingHandler,
                                        public Core::Handler::IHandler<ITrackingEvent&>,
                                        public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.Handler.AppMetrica.AppMetricaTrackingHandler";
  static constexpr std::size_t kMaxDrain = 100;

  void Handle(ITrackingEvent& e) override;

 private:
  using EventChain = Core::Handler::SequenceHandlerChain<ITrackingEvent&>;
  EventChain& SubChain();

  std::deque<std::unique_ptr<ITrackingEvent>> _eventQueue;
  std::optional<EventChain> _appMetricaEventHandler;
};

}  // namespace Shared::Service::Tracking::Handler::AppMetrica
