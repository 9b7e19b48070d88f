// Reports the A/B tests of the remote configuration: every value that is a JSON object with a
// top-level "ab_variant" goes out as an "ab_testing" event with its key and that variant.
#pragma once

#include <string_view>

#include "Shared/Service/FirebaseRemoteConfig/IFirebaseRemoteConfigService.h"

namespace Shared::Service::FirebaseRemoteConfig::Handler {

class AbTestHandler final : public IRemoteConfigChangeHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.FirebaseRemoteConfig.Handler.AbTestHandler";
  static constexpr std::string_view Key = "ab_variant";

  // Entries that do not parse as a JSON object, or whose "ab_variant" is not a top-level member,
  // are passed over.
  void Handle(const RemoteConfigValues& values) override;
};

}  // namespace Shared::Service::FirebaseRemoteConfig::Handler
