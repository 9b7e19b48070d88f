/*
 * Builds the load failure events by joining a format, that format's failure counter and the
 * details of the failure. The details come in one of two shapes, an error code with a description
 * or a ready-made log text, and the number of values in the braces selects the constructor: six
 * for the first shape, five for the second. The mediation name and id come last in both.
 */
#include "Shared/Service/Tracking/TrackingEvent/AdLoadFailedParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

// The error code and description are taken by reference and passed on as they are, while the
// mediation texts are taken by value and moved.
AdLoadFailedParams AdLoadFailedParams::Rewarded(const std::optional<std::string>& errorCode,
                                                const std::optional<std::string>& des,
                                                std::optional<std::string> mediationAdUnitName,
                                                std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Rewarded(),
          std::string(TrackingConst::RewardedAdLoadFailedCounterId),
          errorCode,
          des,
          std::move(mediationAdUnitName),
          std::move(mediationAdUnitId)};
}

// Counts under "fs_load_failed", apart from rewarded failures.
AdLoadFailedParams AdLoadFailedParams::Interstitial(const std::optional<std::string>& errorCode,
                                                    const std::optional<std::string>& des,
                                                    std::optional<std::string> mediationAdUnitName,
                                                    std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Interstitial(),
          std::string(TrackingConst::InterstitialAdLoadFailedCounterId),
          errorCode,
          des,
          std::move(mediationAdUnitName),
          std::move(mediationAdUnitId)};
}

// Four arguments select this overload. Banner("3", "no fill", name, id) passes "3" as the code and
// "no fill" as the description.
AdLoadFailedParams AdLoadFailedParams::Banner(const std::optional<std::string>& errorCode,
                                              const std::optional<std::string>& des,
                                              std::optional<std::string> mediationAdUnitName,
                                              std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Banner(),
          std::string(TrackingConst::BannerAdLoadFailedCounterId),
          errorCode,
          des,
          std::move(mediationAdUnitName),
          std::move(mediationAdUnitId)};
}

// Three arguments select this one, and the first is then the whole log: dropping an argument from
// the call above still compiles but shifts the meaning of the rest. Both overloads use the same
// counter id, so banner failures are counted together whichever shape is used.
AdLoadFailedParams AdLoadFailedParams::Banner(std::optional<std::string> log,
                                              std::optional<std::string> mediationAdUnitName,
                                              std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Banner(), std::string(TrackingConst::BannerAdLoadFailedCounterId), std::move(log),
          std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

// Audio failures name no mediation unit, so both values are passed as nullopt; they are still
// needed in the list to reach the six-value constructor.
AdLoadFailedParams AdLoadFailedParams::Audio(const std::optional<std::string>& errorCode,
                                             const std::optional<std::string>& des) {
  return {AdUnit::Audio(), std::string(TrackingConst::AudioAdLoadFailedCounterId), errorCode, des, std::nullopt,
          std::nullopt};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
