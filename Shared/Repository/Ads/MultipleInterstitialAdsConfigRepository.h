// The remote list of interstitial ad units.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Ads/AdUnitsConfig.h"

namespace Shared::Repository::Ads {

// Fixes the record type to MultipleInterstitialAdsConfig and inherits its operations from the
// base; it adds no state of its own.
class MultipleInterstitialAdsConfigRepository final
    : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<
          Entity::Ads::MultipleInterstitialAdsConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ads.MultipleInterstitialAdsConfigRepository";

  // kFullName is static, so it can be passed to the base constructor before this object's own part
  // exists.
  MultipleInterstitialAdsConfigRepository()
      : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Ads
