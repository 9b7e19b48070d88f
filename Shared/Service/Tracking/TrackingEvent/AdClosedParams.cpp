/*
 * Builds the close events by pairing each format with its own close counter and leaving the count
 * at 0 until SetEventCount is called. Rewarded, interstitial and audio ads are covered;
 * TrackingConst has no close id for the other formats, so a new factory here needs a new id there
 * first.
 */
#include "Shared/Service/Tracking/TrackingEvent/AdClosedParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

AdClosedParams AdClosedParams::Rewarded(std::optional<std::string> placement,
                                        std::optional<std::string> mediationAdUnitName,
                                        std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Rewarded(), std::string(TrackingConst::RewardedAdClosedCounterId), std::move(placement),
          std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

AdClosedParams AdClosedParams::Interstitial(std::optional<std::string> placement,
                                            std::optional<std::string> mediationAdUnitName,
                                            std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Interstitial(), std::string(TrackingConst::InterstitialAdClosedCounterId), std::move(placement),
          std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

// Both mediation values are absent, so the flat form carries the text "null" under their keys
// rather than leaving them out.
AdClosedParams AdClosedParams::Audio(std::optional<std::string> placement) {
  return {AdUnit::Audio(), std::string(TrackingConst::AudioAdClosedCounterId), std::move(placement), std::nullopt,
          std::nullopt};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
