// The static tracking facade, which any class that declares ISharedUtility uses as its own. The
// installer hands it the tracking service when the container creates one; events tracked before
// that are dropped, not queued. The static properties work without a service, and those set
// before it exists reach every later event.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Core/Repository/IIntRepository.h"
#include "Shared/Service/Tracking/ITrackingService.h"
#include "Shared/Service/Tracking/TrackingProperty.h"

namespace Shared::Service::Tracking {

class TrackingUtility {
 public:
  static ITrackingService* TrackingService();
  static void SetTrackingService(ITrackingService* service);
  // Forgets the service when it is this one (a service going away).
  static void ClearTrackingService(const ITrackingService* service);

  static void Track(ITrackingEvent& e);
  static void Track(ITrackingEvent&& e) { Track(e); }
  static void Track(const TrackingScreen& screen);
  static void SetUserProperty(const std::string& key, const TrackingValue& value);

  // The registry's operations of the same shape (StaticEventPropertyRegistry).
  static void SetTrackingProperty(const ITrackingProperty& property);
  // The key goes through the key/value validation.
  static void SetTrackingProperty(std::string key, TrackingValue value);
  static void SetTrackingProperties(const std::vector<TrackingProperty>& properties);
  static void SetTrackingProperties(const std::vector<TrackingValue>& keyValueParams);
  static void SetTrackingProperties(const TrackingParams& properties);
  static std::optional<TrackingProperty> GetTrackingProperty(std::string_view name);
  static void RemoveTrackingProperties(const std::vector<std::string>& propertyNames);

  // Changes the repository, then tracks the "game_resource" event; the repository changes also
  // while there is no service.
  static void AddMoreAndTrackEarn(Core::Repository::IIntRepository& repository, int more,
                                  const CurrencyName& currencyName, const EventSource& source);
  static void MinusAndTrackSpent(Core::Repository::IIntRepository& repository, int less,
                                 const CurrencyName& currencyName, const EventSource& source);
};

}  // namespace Shared::Service::Tracking
