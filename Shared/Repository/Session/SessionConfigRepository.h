// The remote session rule.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Repository/RemoteConfig/Models/SessionTimeoutConfig.h"

namespace Shared::Repository::Session {

// Reads a SessionTimeoutConfig through the inherited remote-config logic, so the value arrives
// under the JSON key "session_timeout". A plainly constructed record holds 0, while
// NewClientDefault gives 301 seconds.
class SessionConfigRepository final : public Core::Repository::RemoteConfig::StoreRemoteConfigRepository<
                                          Repository::RemoteConfig::Models::SessionTimeoutConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Session.SessionConfigRepository";

  SessionConfigRepository() : StoreRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Session
