// The remote audio-ad record.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/AudioAds/AudioAdsConfig.h"

namespace Shared::Repository::AudioAds {

// Fixes the record type to AudioAdsConfig; the operations come from the base, and the class has no
// state of its own.
class AudioAdsConfigRepository final
    : public Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::AudioAds::AudioAdsConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.AudioAds.AudioAdsConfigRepository";

  // The name is a static constant, so it is ready before the base is constructed.
  AudioAdsConfigRepository() : StoreRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::AudioAds
