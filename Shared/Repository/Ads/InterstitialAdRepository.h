// The stored interstitial record: when the last interstitial show ended.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Entity/Ads/InterstitialAdEntity.h"

namespace Shared::Repository::Ads {

class InterstitialAdRepository final
    : public Core::Repository::JsonPlayerPrefsRepository<Entity::Ads::InterstitialAdEntity> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ads.InterstitialAdRepository";

  InterstitialAdRepository() : JsonPreferenceRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Ads
