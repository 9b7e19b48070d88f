// "ad_show_succeeded": an ad was shown. One factory per ad format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Describes a shown ad by its ad unit, counter key, placement and mediation unit. All of these go
// straight to AdMediationEvent, and this class adds only the event's names and its factories. It
// declares no members of its own and no ToConvertableEvent, so a change to how the values are
// written belongs in the base class.
class AdShowSucceededParams final : public AdMediationEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdShowSucceededParams";
  static constexpr std::string_view kEventName = "ad_show_succeeded";

  // Stays non-explicit so that the factories can return braced lists.
  AdShowSucceededParams(AdUnit adUnits, std::string counterKey, std::optional<std::string> placement,
                        std::optional<std::string> mediationAdUnitName, std::optional<std::string> mediationAdUnitId)
      : AdMediationEvent(std::move(adUnits), std::move(counterKey), std::move(placement), std::move(mediationAdUnitName),
                         std::move(mediationAdUnitId)) {}
  static AdShowSucceededParams Rewarded(std::optional<std::string> placement,
                                        std::optional<std::string> mediationAdUnitName,
                                        std::optional<std::string> mediationAdUnitId);
  static AdShowSucceededParams Interstitial(std::optional<std::string> placement,
                                            std::optional<std::string> mediationAdUnitName,
                                            std::optional<std::string> mediationAdUnitId);
  // Audio callers give a placement but no mediation unit.
  static AdShowSucceededParams Audio(std::optional<std::string> placement);

  std::string_view EventName() const override { return kEventName; }
};

}  // namespace Shared::Service::Tracking::TrackingEvent
