// The remote rules of the banner and interstitial shows and of the ad-break screen. The rule
// values are private fields written under their keys; the properties that expose them are not
// part of the JSON.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Ads {

class BannerConfig {
 public:
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.BannerConfig";

  BannerConfig() = default;
  explicit BannerConfig(int enableAfterLevel) : _isFirstShowLevel(enableAfterLevel) {}

  int EnableAfterLevel() const { return _isFirstShowLevel; }
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("is_first_show_level", &BannerConfig::_isFirstShowLevel)};
  }

 private:
  int _isFirstShowLevel = 0;
};

class InterstitialConfig {
 public:
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.InterstitialConfig";

  InterstitialConfig() = default;
  InterstitialConfig(int enableAfterLevel, int levelSpace, int intervalSeconds)
      : _isFirstShowLevel(enableAfterLevel), _isShowAfterLevel(levelSpace), _timeInterval(intervalSeconds) {}

  int EnableAfterLevel() const { return _isFirstShowLevel; }
  int LevelSpace() const { return _isShowAfterLevel; }
  int IntervalSeconds() const { return _timeInterval; }
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("is_first_show_level", &InterstitialConfig::_isFirstShowLevel),
                      Json::Field("is_show_after_level", &InterstitialConfig::_isShowAfterLevel),
                      Json::Field("time_interval", &InterstitialConfig::_timeInterval)};
  }

 private:
  int _isFirstShowLevel = 0;
  int _isShowAfterLevel = 0;
  int _timeInterval = 0;
};

// Whether the ad-break screen stands in for the fake loading before an interstitial, and how many
// seconds it shows.
struct AdsBreakConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.AdsBreakConfig";

  bool Unlock = false;
  int TimeDisplay = 0;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlock", &AdsBreakConfig::Unlock),
                      Engine::Json::Field("time_display", &AdsBreakConfig::TimeDisplay)};
  }
};

}  // namespace Shared::Entity::Ads
