// The remote in-play ad placements.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/InPlayAds/InplayAdsConfig.h"

namespace Shared::Repository::InPlayAds {

// Supplies InplayAdsConfig as the record type and kFullName as the identity; all behaviour is
// inherited from StoreRemoteConfigRepository. The record's type name spells "Inplay" with a small
// p, unlike this class.
class InPlayAdsConfigRepository final
    : public Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::InPlayAds::InplayAdsConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.InPlayAds.InPlayAdsConfigRepository";

  InPlayAdsConfigRepository() : StoreRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::InPlayAds
