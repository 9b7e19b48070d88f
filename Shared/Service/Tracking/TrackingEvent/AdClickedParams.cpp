/*
 * Each factory ties an ad format to the click counter of that same format, so producers never pass
 * a counter id themselves. The event leaves here with a count of 0. SetEventCount has to supply
 * the real number, looked up by CountKey, before ToConvertableEvent writes "count".
 */
#include "Shared/Service/Tracking/TrackingEvent/AdClickedParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

AdClickedParams AdClickedParams::Rewarded(std::optional<std::string> placement,
                                          std::optional<std::string> mediationAdUnitName,
                                          std::optional<std::string> mediationAdUnitId) {
  // The braces call the five-argument constructor and build the result in place. The id is copied
  // into a std::string because the event owns its key.
  return {AdUnit::Rewarded(), std::string(TrackingConst::RewardedAdClickedCounterId), std::move(placement),
          std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

AdClickedParams AdClickedParams::Interstitial(std::optional<std::string> placement,
                                              std::optional<std::string> mediationAdUnitName,
                                              std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Interstitial(), std::string(TrackingConst::InterstitialAdClickedCounterId), std::move(placement),
          std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

// Has the same shape as the two factories above; a banner click differs in its format text and in
// counting under "bn_clicked".
AdClickedParams AdClickedParams::Banner(std::optional<std::string> placement,
                                        std::optional<std::string> mediationAdUnitName,
                                        std::optional<std::string> mediationAdUnitId) {
  return {AdUnit::Banner(), std::string(TrackingConst::BannerAdClickedCounterId), std::move(placement),
          std::move(mediationAdUnitName), std::move(mediationAdUnitId)};
}

// Audio has no mediation unit to name. Audio("menu") therefore sends placement "menu" and the text
// "null" for both mediation keys.
AdClickedParams AdClickedParams::Audio(std::optional<std::string> placement) {
  return {AdUnit::Audio(), std::string(TrackingConst::AudioAdClickedCounterId), std::move(placement), std::nullopt,
          std::nullopt};
}

// Treated like audio: both mediation values are absent and go out as "null".
AdClickedParams AdClickedParams::Inplay(std::optional<std::string> placement) {
  return {AdUnit::Inplay(), std::string(TrackingConst::InplayAdClickedCounterId), std::move(placement), std::nullopt,
          std::nullopt};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
