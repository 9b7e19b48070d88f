// The remote RemoveAdsConfig record; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Scripts/Entity/IAP/RemoveAdsConfig.h"
#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"

namespace Repository::IAP {

class RemoveAdsConfigRepository final
    : public Shared::Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::IAP::RemoveAdsConfig> {
 public:
  static constexpr std::string_view kFullName = "Repository.IAP.RemoveAdsConfigRepository";

  RemoveAdsConfigRepository() : StoreRemoteConfigRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::IAP
