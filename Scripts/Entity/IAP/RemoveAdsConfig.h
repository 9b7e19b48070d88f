// The remote rule of the remove-ads button and popup: on, and the level they show after.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Entity::IAP {

class RemoveAdsConfig {
 public:
  static constexpr std::string_view kFullName = "Entity.IAP.RemoveAdsConfig";

  bool Unlocked() const { return _unlocked; }
  int ShowAfterLevel() const { return _showAfterLevel; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlocked", &RemoveAdsConfig::_unlocked),
                      Engine::Json::Field("show_after_level", &RemoveAdsConfig::_showAfterLevel)};
  }

 private:
  bool _unlocked = false;
  int _showAfterLevel = 0;
};

}  // namespace Entity::IAP
