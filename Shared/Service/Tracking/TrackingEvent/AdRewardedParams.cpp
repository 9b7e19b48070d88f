/*
 * Defines the one factory of the rewarded event, which ties the rewarded ad unit to its counter
 * key and the caller's placement.
 */
#include "Shared/Service/Tracking/TrackingEvent/AdRewardedParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

AdRewardedParams AdRewardedParams::Rewarded(std::optional<std::string> placement) {
  return {AdUnit::Rewarded(), std::string(TrackingConst::RewardedAdRewardedCounterId), std::move(placement)};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
