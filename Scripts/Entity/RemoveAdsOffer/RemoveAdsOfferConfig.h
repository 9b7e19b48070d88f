// The remote switch of the package offer shown before interstitials.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Entity::RemoveAdsOffer {

class RemoveAdsOfferConfig {
 public:
  static constexpr std::string_view kFullName = "Entity.RemoveAdsOffer.RemoveAdsOfferConfig";

  bool Unlocked() const { return _unlocked; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlocked", &RemoveAdsOfferConfig::_unlocked)};
  }

 private:
  bool _unlocked = false;
};

}  // namespace Entity::RemoveAdsOffer
