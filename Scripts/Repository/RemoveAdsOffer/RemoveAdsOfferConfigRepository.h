// The remote RemoveAdsOfferConfig record; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Scripts/Entity/RemoveAdsOffer/RemoveAdsOfferConfig.h"
#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"

namespace Repository::RemoveAdsOffer {

class RemoveAdsOfferConfigRepository final : public Shared::Core::Repository::RemoteConfig::StoreRemoteConfigRepository<
                                                 Entity::RemoveAdsOffer::RemoveAdsOfferConfig> {
 public:
  static constexpr std::string_view kFullName = "Repository.RemoveAdsOffer.RemoveAdsOfferConfigRepository";

  RemoveAdsOfferConfigRepository() : StoreRemoteConfigRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::RemoveAdsOffer
