// "ad_closed": an ad was closed. One factory per ad format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Adds only its names and factories to AdMediationEvent, which holds the placement and mediation
// values and writes them around the count.
class AdClosedParams final : public AdMediationEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdClosedParams";
  static constexpr std::string_view kEventName = "ad_closed";

  // The counter id must belong to the same format as adUnits; nothing here checks it. A mismatch
  // would send one format's text with another format's count.
  AdClosedParams(AdUnit adUnits, std::string countKey, std::optional<std::string> placement,
                 std::optional<std::string> mediationAdUnitName, std::optional<std::string> mediationAdUnitId)
      : AdMediationEvent(std::move(adUnits), std::move(countKey), std::move(placement), std::move(mediationAdUnitName),
                         std::move(mediationAdUnitId)) {}
  // An unknown placement, unit name or unit id is passed as nullopt, not as an empty text, which
  // would be sent as a known value.
  static AdClosedParams Rewarded(std::optional<std::string> placement, std::optional<std::string> mediationAdUnitName,
                                 std::optional<std::string> mediationAdUnitId);
  static AdClosedParams Interstitial(std::optional<std::string> placement,
                                     std::optional<std::string> mediationAdUnitName,
                                     std::optional<std::string> mediationAdUnitId);
  // Needs the placement alone.
  static AdClosedParams Audio(std::optional<std::string> placement);

  std::string_view EventName() const override { return kEventName; }
};

}  // namespace Shared::Service::Tracking::TrackingEvent
