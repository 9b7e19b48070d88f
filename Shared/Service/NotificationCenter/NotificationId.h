// The notification ids of the bus: full-screen and audio ads starting and ending.
#pragma once

#include <string_view>

namespace Shared::Service::NotificationCenter {

class NotificationId {
 public:
  static constexpr std::string_view InterstitialStarted = "interstitial_started";
  static constexpr std::string_view InterstitialCompleted = "interstitial_completed";
  static constexpr std::string_view RewardedStarted = "rewarded_started";
  static constexpr std::string_view RewardedCompleted = "rewarded_completed";
  static constexpr std::string_view AudioAdStarted = "audio_ad_started";
  static constexpr std::string_view AudioAdCompleted = "audio_ad_completed";

  NotificationId() = default;
};

}  // namespace Shared::Service::NotificationCenter
