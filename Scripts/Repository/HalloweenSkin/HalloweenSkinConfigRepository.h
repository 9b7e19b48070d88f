// The remote HalloweenSkinConfig record; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Scripts/Entity/HalloweenSkin/HalloweenSkinConfig.h"
#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"

namespace Repository::HalloweenSkin {

class HalloweenSkinConfigRepository final : public Shared::Core::Repository::RemoteConfig::StoreRemoteConfigRepository<
                                                Entity::HalloweenSkin::HalloweenSkinConfig> {
 public:
  static constexpr std::string_view kFullName = "Repository.HalloweenSkin.HalloweenSkinConfigRepository";

  HalloweenSkinConfigRepository() : StoreRemoteConfigRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::HalloweenSkin
