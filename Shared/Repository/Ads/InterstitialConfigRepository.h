// The remote interstitial rules: first level, level spacing and time interval.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Ads/RuleConfigs.h"

namespace Shared::Repository::Ads {

class InterstitialConfigRepository final
    : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<Entity::Ads::InterstitialConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ads.InterstitialConfigRepository";

  InterstitialConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Ads
