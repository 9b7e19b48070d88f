// The layout rule that the reward screen and the half-time popup share, each on its own remote
// record: the configured layout is in use when the record is present and unlocked, and its option
// is then taken as it is; otherwise option 1. The record is read on every call, so a live remote
// update takes effect at the next one.
#pragma once

#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"

namespace Service::Common {

class ConfigLayoutOption {
 public:
  template <class Config>
  static bool IsUsingConfigLayout(Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Config>* repository) {
    auto config = repository ? repository->Get() : nullptr;
    return config && config->Unlocked();
  }

  template <class Config>
  static int GetOption(Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Config>* repository) {
    auto config = repository ? repository->Get() : nullptr;
    return config && config->Unlocked() ? config->Option() : 1;
  }
};

}  // namespace Service::Common
