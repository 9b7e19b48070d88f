// "ad_ready": a placement asked for an ad and one was ready. One factory per ad format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

class AdReadyParams final : public AdPlacementEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdReadyParams";
  static constexpr std::string_view kEventName = "ad_ready";

  AdReadyParams(AdUnit adUnits, std::string counterKey, std::optional<std::string> placement)
      : AdPlacementEvent(std::move(adUnits), std::move(counterKey), std::move(placement)) {}
  static AdReadyParams Interstitial(std::optional<std::string> placement);
  static AdReadyParams Rewarded(std::optional<std::string> placement);
  static AdReadyParams Audio(std::optional<std::string> placement);

  std::string_view EventName() const override { return kEventName; }
};

}  // namespace Shared::Service::Tracking::TrackingEvent
