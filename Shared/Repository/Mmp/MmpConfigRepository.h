// The remote forwarding rules of tracked events to the attribution SDK.
#pragma once

#include <string_view>
#include <vector>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Mmp/MmpConfig.h"

namespace Shared::Repository::Mmp {

class MmpConfigRepository final : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<
                                      std::vector<Entity::Mmp::MmpConfig::EventConfig>> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Mmp.MmpConfigRepository";

  MmpConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Mmp
