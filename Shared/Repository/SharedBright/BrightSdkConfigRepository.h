// The remote rule of the Bright SDK offer.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/SharedBright/BrightSDKConfig.h"

namespace Shared::Repository::SharedBright {

// Instantiates FirebaseRemoteConfigRepository for BrightSDKConfig and adds only the identity built
// from kFullName. The record type writes "SDK" in capitals while this class writes "Sdk", which
// matters when searching for either.
class BrightSdkConfigRepository final
    : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<Entity::SharedBright::BrightSDKConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.SharedBright.BrightSdkConfigRepository";

  BrightSdkConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::SharedBright
