// "ad_load": an ad load was requested. One factory per ad format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Describes a requested ad load by its ad unit and counter key alone. A factory picks the pair,
// the base class keeps it, and ToConvertableEvent writes the unit and then the count.
class AdLoadParams final : public AdCountEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdLoadParams";
  static constexpr std::string_view kEventName = "ad_load";

  // Must stay non-explicit, because the factories return braced lists.
  AdLoadParams(AdUnit adUnits, std::string countKey) : AdCountEvent(std::move(adUnits), std::move(countKey)) {}
  static AdLoadParams RewardedAdLoadParams();
  static AdLoadParams InterstitialAdLoadParams();
  static AdLoadParams BannerAdLoadParams();
  // Has its own unit and counter key, separate from the banner's.
  static AdLoadParams MrecAdLoadParams();
  static AdLoadParams AudioAdLoadParams();

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return FlatForm([this](TrackingParams& p) {
      WriteAdUnits(p);
      WriteCount(p);
    });
  }
};

}  // namespace Shared::Service::Tracking::TrackingEvent
