// "ad_not_ready": a placement asked for an ad and none was ready. One factory per ad format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

class AdNotReadyParams final : public AdPlacementEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdNotReadyParams";
  static constexpr std::string_view kEventName = "ad_not_ready";

  AdNotReadyParams(AdUnit adUnits, std::string counterKey, std::optional<std::string> placement)
      : AdPlacementEvent(std::move(adUnits), std::move(counterKey), std::move(placement)) {}
  static AdNotReadyParams Interstitial(std::optional<std::string> placement);
  static AdNotReadyParams Rewarded(std::optional<std::string> placement);
  static AdNotReadyParams Audio(std::optional<std::string> placement);

  std::string_view EventName() const override { return kEventName; }
};

}  // namespace Shared::Service::Tracking::TrackingEvent
