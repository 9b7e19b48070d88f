// The remote rule of the premium offer.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Premium/PremiumConfig.h"

namespace Shared::Repository::Premium {

// Instantiates FirebaseRemoteConfigRepository for PremiumConfig and passes it the RepositoryType
// made from kFullName. It describes the offer only; the active state is the flag in
// PremiumEnableRepository.
class PremiumConfigRepository final
    : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<Entity::Premium::PremiumConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Premium.PremiumConfigRepository";

  PremiumConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Premium
