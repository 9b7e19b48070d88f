// The remote rule of the free-skin reward: whether it is on, the level it shows after and the
// indexes of the free and the ad skin in the player skin list.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::SkinReward {

class SkinRewardConfig {
 public:
  static constexpr std::string_view kFullName = "Shared.Entity.SkinReward.SkinRewardConfig";

  bool Unlocked() const { return _unlocked; }
  int IsShowAfterLevel() const { return _isShowAfterLevel; }
  int FreeSkinID() const { return _freeSkinID; }
  int AdSkinID() const { return _adSkinID; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlocked", &SkinRewardConfig::_unlocked),
                      Engine::Json::Field("is_show_after_level", &SkinRewardConfig::_isShowAfterLevel),
                      Engine::Json::Field("free_skin_id", &SkinRewardConfig::_freeSkinID),
                      Engine::Json::Field("ad_skin_id", &SkinRewardConfig::_adSkinID)};
  }

 private:
  bool _unlocked = false;
  int _isShowAfterLevel = 0;
  int _freeSkinID = 0;
  int _adSkinID = 0;
};

}  // namespace Shared::Entity::SkinReward
