/*
 * Defines the factories for a finished ad load. Each pairs an ad unit with the matching counter
 * key and hands on the mediation unit's name and id, which audio leaves empty.
 */
#include "Shared/Service/Tracking/TrackingEvent/AdLoadSucceededParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

AdLoadSucceededParams AdLoadSucceededParams::Rewarded(std::optional<std::string> mediationAdUnitName,
                                                      std::optional<std::string> mediationAdUnitId) {
  // The strings arrive by value and are moved on, so a caller that passes temporaries pays for no
  // extra copy. The key is turned into an owned std::string because the event keeps it.
  return {AdUnit::Rewarded(), std::string(TrackingConst::RewardedAdLoadSucceededCounterId),
          std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

AdLoadSucceededParams AdLoadSucceededParams::Interstitial(std::optional<std::string> mediationAdUnitName,
                                                          std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Interstitial(), std::string(TrackingConst::InterstitialAdLoadSucceededCounterId),
          std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

AdLoadSucceededParams AdLoadSucceededParams::Banner(std::optional<std::string> mediationAdUnitName,
                                                    std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Banner(), std::string(TrackingConst::BannerAdLoadSucceededCounterId), std::move(mediationAdUnitName),
          std::move(mediationAdUnitId)};
}

AdLoadSucceededParams AdLoadSucceededParams::Audio() {
  // Both mediation fields are absent by design of the signature, so an audio event can't carry
  // them.
  return {AdUnit::Audio(), std::string(TrackingConst::AudioAdLoadSucceededCounterId), std::nullopt, std::nullopt};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
