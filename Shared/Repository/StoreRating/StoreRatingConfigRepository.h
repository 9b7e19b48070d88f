// The remote rating-prompt rule.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/StoreRating/StoreRatingConfig.h"

namespace Shared::Repository::StoreRating {

// Binds the Firebase remote-config base to StoreRatingConfig and identifies itself by kFullName;
// it derives from FirebaseRemoteConfigRepository directly, where the skin-reward and consent
// configs use StoreRemoteConfigRepository, so their base behaviour should not be assumed here.
class StoreRatingConfigRepository final
    : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<Entity::StoreRating::StoreRatingConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.StoreRating.StoreRatingConfigRepository";

  StoreRatingConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::StoreRating
