// Remote-config repositories by key, so that a live update of a key raises that repository's
// change callback. Repositories register on the main thread (some only on first use) while a
// live update may look one up, so register and look-up share one lock.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/IFirebaseRemoteConfigRepository.h"

namespace Shared::Service::FirebaseRemoteConfig {

class FirebaseRemoteConfigRegistry {
 public:
  using Repository = Core::Repository::RemoteConfig::IFirebaseRemoteConfigRepository;
  // Files the repository under its Name; a later one with the same name replaces the earlier.
  static void Register(Repository* repository);
  // Runs the change callback of the key's repository (outside the lock); warns for a key nobody
  // registered.
  static void OnValueChanged(std::string_view key);
  static Repository* Find(std::string_view key);
  static std::size_t Count();
  static void Clear();
};

}  // namespace Shared::Service::FirebaseRemoteConfig
