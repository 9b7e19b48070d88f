// The one service every analytics event passes through: the modifiers add the shared parameters,
// then each sender (one per analytics SDK) reports the event as its SDK needs, synchronously and
// in binding order. The chains are every container object of their marker, gathered on first
// use and kept. Errors of a modifier or sender are not caught: they end that Track call.
//
// Track is locked, because the session handlers call it from the Android UI thread while the game
// tracks on the main thread; the lock is re-entrant for a handler whose work tracks an event.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Shared/Core/Handler/SequenceHandlerChain.h"
#include "Shared/Service/Tracking/ITrackingService.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Tracking {

class TrackingService final : public ITrackingService, public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingService";

  using EventChain = Core::Handler::SequenceHandlerChain<ITrackingEvent&>;
  using UserPropertyChain = Core::Handler::SequenceHandlerChain<const std::string&, const TrackingValue&>;

  TrackingService() = default;
  TrackingService(const TrackingService&) = delete;
  TrackingService& operator=(const TrackingService&) = delete;
  // The facade forgets a service that goes away.
  ~TrackingService() override;

  using ITrackingService::Track;
  void Track(const TrackingScreen& screen) override;
  // Modifiers, then senders; a "game_screen" event then raises OnGameScreenTrackedEvent.
  void Track(ITrackingEvent& e) override;
  void SetUserProperty(const std::string& key, const TrackingValue& value) override;

 private:
  struct Chains {
    EventChain modifiers;
    EventChain senders;
    UserPropertyChain userProperties;
  };
  Chains& GetChains();

  std::recursive_mutex _mutex;
  std::optional<Chains> _chains;
};

}  // namespace Shared::Service::Tracking
