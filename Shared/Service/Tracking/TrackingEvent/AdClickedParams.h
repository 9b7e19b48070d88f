// "ad_clicked": an ad was clicked. One factory per ad format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// The format is not part of the event name: a banner click and a rewarded click are both
// "ad_clicked" and are told apart by "ad_units". The flat form comes from AdMediationEvent
// unchanged.
class AdClickedParams final : public AdMediationEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdClickedParams";
  static constexpr std::string_view kEventName = "ad_clicked";

  // Takes the format and the counter id separately and does not compare them, so prefer the
  // factories, which keep the two in step. It must stay non-explicit, because the factories return
  // a braced list.
  AdClickedParams(AdUnit adUnit, std::string countKey, std::optional<std::string> placement,
                  std::optional<std::string> mediationAdUnitName, std::optional<std::string> mediationAdUnitId)
      : AdMediationEvent(std::move(adUnit), std::move(countKey), std::move(placement), std::move(mediationAdUnitName),
                         std::move(mediationAdUnitId)) {}
  // The three arguments share one type, so their order matters: placement, then unit name, then
  // unit id.
  static AdClickedParams Rewarded(std::optional<std::string> placement, std::optional<std::string> mediationAdUnitName,
                                  std::optional<std::string> mediationAdUnitId);
  static AdClickedParams Interstitial(std::optional<std::string> placement,
                                      std::optional<std::string> mediationAdUnitName,
                                      std::optional<std::string> mediationAdUnitId);
  static AdClickedParams Banner(std::optional<std::string> placement, std::optional<std::string> mediationAdUnitName,
                                std::optional<std::string> mediationAdUnitId);
  // The audio and in-play factories take no mediation arguments.
  static AdClickedParams Audio(std::optional<std::string> placement);
  static AdClickedParams Inplay(std::optional<std::string> placement);

  // The view points at a literal, so it outlives the event.
  std::string_view EventName() const override { return kEventName; }
};

}  // namespace Shared::Service::Tracking::TrackingEvent
