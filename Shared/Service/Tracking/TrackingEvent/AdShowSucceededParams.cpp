/*
 * Defines the factories for an ad that was shown. Each joins a fixed ad unit and counter key to
 * the caller's placement, and the rewarded and interstitial ones also pass on the mediation unit.
 */
#include "Shared/Service/Tracking/TrackingEvent/AdShowSucceededParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

AdShowSucceededParams AdShowSucceededParams::Rewarded(std::optional<std::string> placement,
                                                      std::optional<std::string> mediationAdUnitName,
                                                      std::optional<std::string> mediationAdUnitId) {
  // The braced list follows the constructor's order: unit, key, placement, name, id. The last
  // three share one type, so a swap would compile and put values under the wrong names.
  return {AdUnit::Rewarded(), std::string(TrackingConst::RewardedAdShowSucceededCounterId), std::move(placement),
          std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

AdShowSucceededParams AdShowSucceededParams::Interstitial(std::optional<std::string> placement,
                                                          std::optional<std::string> mediationAdUnitName,
                                                          std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Interstitial(), std::string(TrackingConst::InterstitialAdShowSucceededCounterId),
          std::move(placement), std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

AdShowSucceededParams AdShowSucceededParams::Audio(std::optional<std::string> placement) {
  // The empty optionals are needed because the constructor has no default arguments.
  return {AdUnit::Audio(), std::string(TrackingConst::AudioAdShowSucceededCounterId), std::move(placement),
          std::nullopt, std::nullopt};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
