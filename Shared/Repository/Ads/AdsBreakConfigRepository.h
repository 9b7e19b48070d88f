// The remote ad-break rule: whether the ad-break screen shows before an interstitial, and for how long.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Ads/RuleConfigs.h"

namespace Shared::Repository::Ads {

class AdsBreakConfigRepository final
    : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<Entity::Ads::AdsBreakConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ads.AdsBreakConfigRepository";

  AdsBreakConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Ads
