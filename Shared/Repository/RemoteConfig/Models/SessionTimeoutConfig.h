// The remote session rule: seconds in the background after which a return starts a new session.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Repository::RemoteConfig::Models {

struct SessionTimeoutConfig {
  static constexpr std::string_view kFullName = "Shared.Repository.RemoteConfig.Models.SessionTimeoutConfig";

  int SessionTimeout = 0;

  static SessionTimeoutConfig NewClientDefault() { return {301}; }
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("session_timeout", &SessionTimeoutConfig::SessionTimeout)};
  }
};

}  // namespace Shared::Repository::RemoteConfig::Models
