// The remote list of banner ad units and the banner rotation's refresh rate.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Ads/AdUnitsConfig.h"

namespace Shared::Repository::Ads {

class MultipleBannerAdsConfigRepository final
    : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<Entity::Ads::MultipleBannerAdsConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ads.MultipleBannerAdsConfigRepository";

  MultipleBannerAdsConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Ads
