/*
 * Defines the factories for an ad that failed to show. Each passes its ad unit, counter key,
 * placement and error details to the constructor, which composes the log. They differ in the form
 * of the error code and in whether there is a mediation unit.
 */
#include "Shared/Service/Tracking/TrackingEvent/AdShowFailedParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

AdShowFailedParams AdShowFailedParams::Rewarded(std::optional<std::string> placement, const TrackingValue& errorCode,
                                                const std::optional<std::string>& des,
                                                std::optional<std::string> mediationAdUnitName,
                                                std::optional<std::string> mediationAdUnitId) {
  // The constructor reads the text from ToText only while it runs and keeps just the log made from
  // it, so a temporary is enough here.
  return {AdUnit::Rewarded(),
          std::string(TrackingConst::RewardedAdShowFailedCounterId),
          std::move(placement),
          errorCode.ToText(),
          des,
          std::move(mediationAdUnitName),
          std::move(mediationAdUnitId)};
}

AdShowFailedParams AdShowFailedParams::Interstitial(std::optional<std::string> placement,
                                                    const std::optional<std::string>& errorCode,
                                                    const std::optional<std::string>& des,
                                                    std::optional<std::string> mediationAdUnitName,
                                                    std::optional<std::string> mediationAdUnitId) {
  // The code is already optional text, so it needs no conversion, unlike in Rewarded.
  return {AdUnit::Interstitial(),
          std::string(TrackingConst::InterstitialAdShowFailedCounterId),
          std::move(placement),
          errorCode,
          des,
          std::move(mediationAdUnitName),
          std::move(mediationAdUnitId)};
}

AdShowFailedParams AdShowFailedParams::Audio(std::optional<std::string> placement,
                                             const std::optional<std::string>& errorCode,
                                             const std::optional<std::string>& des) {
  // The two empty optionals fill the mediation name and id, which audio callers can't supply.
  return {AdUnit::Audio(),
          std::string(TrackingConst::AudioAdShowFailedCounterId),
          std::move(placement),
          errorCode,
          des,
          std::nullopt,
          std::nullopt};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
