// The remote list of rewarded ad units.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Ads/AdUnitsConfig.h"

namespace Shared::Repository::Ads {

// Differs from the interstitial counterpart only in its record type and name; the operations come
// from the base.
class MultipleRewardedAdsConfigRepository final
    : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<Entity::Ads::MultipleRewardedAdsConfig> {
 public:
  // Handed to the base constructor below, so an edit here changes the name the base is given.
  static constexpr std::string_view kFullName = "Shared.Repository.Ads.MultipleRewardedAdsConfigRepository";

  MultipleRewardedAdsConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Ads
