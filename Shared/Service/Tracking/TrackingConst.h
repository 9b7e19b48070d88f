// Counter ids of the ad events: the stored-preference keys of their persistent counters.
#pragma once

#include <string_view>

namespace Shared::Service::Tracking {

// Each text begins with the prefix of its ad format, so the same action is counted apart for each
// format: a rewarded click goes to "rv_clicked", an interstitial one to "fs_clicked". Because the
// texts are storage keys, changing one points its event at a different stored counter, and giving
// two constants the same text would merge their counts.
struct TrackingConst {
  static constexpr std::string_view RewardedAdLoadCounterId = "rv_load";
  static constexpr std::string_view RewardedAdLoadSucceededCounterId = "rv_load_succeeded";
  static constexpr std::string_view RewardedAdLoadFailedCounterId = "rv_load_failed";
  static constexpr std::string_view RewardedAdClickedCounterId = "rv_clicked";
  static constexpr std::string_view RewardedAdClosedCounterId = "rv_closed";
  static constexpr std::string_view RewardedAdNotReadyCounterId = "rv_not_ready";
  static constexpr std::string_view RewardedAdReadyCounterId = "rv_ready";
  // Only the rewarded format has an id for this step; the other ids here have an interstitial
  // counterpart.
  static constexpr std::string_view RewardedAdRewardedCounterId = "rv_rewarded";
  static constexpr std::string_view RewardedAdShowFailedCounterId = "rv_show_failed";
  static constexpr std::string_view RewardedAdShowSucceededCounterId = "rv_show_succeeded";

  // The audio group below has the same nine steps, so a step added to one may be needed in the
  // other.
  static constexpr std::string_view InterstitialAdLoadCounterId = "fs_load";
  static constexpr std::string_view InterstitialAdLoadSucceededCounterId = "fs_load_succeeded";
  static constexpr std::string_view InterstitialAdLoadFailedCounterId = "fs_load_failed";
  static constexpr std::string_view InterstitialAdClickedCounterId = "fs_clicked";
  static constexpr std::string_view InterstitialAdClosedCounterId = "fs_closed";
  static constexpr std::string_view InterstitialAdNotReadyCounterId = "fs_not_ready";
  static constexpr std::string_view InterstitialAdReadyCounterId = "fs_ready";
  static constexpr std::string_view InterstitialAdShowFailedCounterId = "fs_show_failed";
  static constexpr std::string_view InterstitialAdShowSucceededCounterId = "fs_show_succeeded";

  // Banners have ids for loading and clicks but none for ready, show or close, which is why
  // AdClosedParams offers no banner factory.
  static constexpr std::string_view BannerAdLoadCounterId = "bn_load";
  static constexpr std::string_view BannerAdLoadSucceededCounterId = "bn_load_succeeded";
  static constexpr std::string_view BannerAdLoadFailedCounterId = "bn_load_failed";
  static constexpr std::string_view BannerAdClickedCounterId = "bn_clicked";

  // An audio ad has no mediation ad unit in the click and close events, but it is counted like the
  // other formats.
  static constexpr std::string_view AudioAdLoadCounterId = "au_load";
  static constexpr std::string_view AudioAdLoadSucceededCounterId = "au_load_succeeded";
  static constexpr std::string_view AudioAdLoadFailedCounterId = "au_load_failed";
  static constexpr std::string_view AudioAdClickedCounterId = "au_clicked";
  static constexpr std::string_view AudioAdClosedCounterId = "au_closed";
  static constexpr std::string_view AudioAdNotReadyCounterId = "au_not_ready";
  static constexpr std::string_view AudioAdReadyCounterId = "au_ready";
  static constexpr std::string_view AudioAdShowFailedCounterId = "au_show_failed";
  static constexpr std::string_view AudioAdShowSucceededCounterId = "au_show_succeeded";

  // The last two formats have one id each, with the format's name written out as the prefix.
  static constexpr std::string_view MrecAdLoadCounterId = "mrec_load";
  // Used by AdClickedParams::Inplay.
  static constexpr std::string_view InplayAdClickedCounterId = "inplay_clicked";
};

}  // namespace Shared::Service::Tracking
