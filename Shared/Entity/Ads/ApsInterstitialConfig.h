// The two Amazon slots of one interstitial ad unit, a static and a video one; either may be empty.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Shared::Entity::Ads {

struct ApsInterstitialConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.ApsInterstitialConfig";

  ApsInterstitialConfig(std::string staticSlotId, std::string videoSlotId)
      : StaticSlotId(std::move(staticSlotId)), VideoSlotId(std::move(videoSlotId)) {}

  std::string StaticSlotId;
  std::string VideoSlotId;
};

}  // namespace Shared::Entity::Ads
