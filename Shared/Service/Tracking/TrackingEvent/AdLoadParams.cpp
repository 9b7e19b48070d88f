/*
 * Defines the ad load factories, which differ only in the ad unit and counter key they pair.
 * Nothing here checks the pair, so a new format must name its own unit and its own key together.
 */
#include "Shared/Service/Tracking/TrackingEvent/AdLoadParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Takes no input, so two events from the same factory start from equal arguments.
AdLoadParams AdLoadParams::RewardedAdLoadParams() {
  return {AdUnit::Rewarded(), std::string(TrackingConst::RewardedAdLoadCounterId)};
}

AdLoadParams AdLoadParams::InterstitialAdLoadParams() {
  return {AdUnit::Interstitial(), std::string(TrackingConst::InterstitialAdLoadCounterId)};
}

AdLoadParams AdLoadParams::BannerAdLoadParams() {
  return {AdUnit::Banner(), std::string(TrackingConst::BannerAdLoadCounterId)};
}

AdLoadParams AdLoadParams::MrecAdLoadParams() {
  return {AdUnit::Mrec(), std::string(TrackingConst::MrecAdLoadCounterId)};
}

AdLoadParams AdLoadParams::AudioAdLoadParams() {
  return {AdUnit::Audio(), std::string(TrackingConst::AudioAdLoadCounterId)};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
