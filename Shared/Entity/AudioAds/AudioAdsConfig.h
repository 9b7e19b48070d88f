// The remote audio-ad record. It is carried for the remote configuration; nothing reads it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::AudioAds {

class AudioAdsConfig {
 public:
  static constexpr std::string_view kFullName = "Shared.Entity.AudioAds.AudioAdsConfig";

  struct Priority {
    std::string AdType;

    Priority() = default;
    explicit Priority(std::string adType) : AdType(std::move(adType)) {}

    std::string ToString() const { return Engine::Json::Serialize(*this); }

    static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("adType", &Priority::AdType)}; }
  };

  bool Unlocked = false;
  int EnableLevel = 0;
  int IntervalInLevel = 0;
  std::vector<Priority> Priorities;

  int Retry() const { return _retry; }
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    using Engine::Json;
    // The switch's key has a capital U, unlike the other ad records.
    return std::tuple{Json::Field("Unlocked", &AudioAdsConfig::Unlocked), Json::Field("retry", &AudioAdsConfig::_retry),
                      Json::Field("first_show_level", &AudioAdsConfig::EnableLevel),
                      Json::Field("interval_by_level", &AudioAdsConfig::IntervalInLevel),
                      Json::Field("priority", &AudioAdsConfig::Priorities)};
  }

 private:
  int _retry = 0;
};

}  // namespace Shared::Entity::AudioAds
