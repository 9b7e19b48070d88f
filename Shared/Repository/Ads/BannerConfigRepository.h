// The remote banner rule: the level from which banners show.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Ads/RuleConfigs.h"

namespace Shared::Repository::Ads {

class BannerConfigRepository final
    : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<Entity::Ads::BannerConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ads.BannerConfigRepository";

  BannerConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Ads
