// Where the SDK version report goes: the version service's URL and its API key, both from remote
// configuration.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::SharedReport {

struct VersionReportConfig {
  static constexpr std::string_view kFullName = "Shared.SharedReport.VersionReportConfig";

  std::string Endpoint;
  // Sent as a request header only; never logged.
  std::string ApiKey;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("endpoint", &VersionReportConfig::Endpoint),
                      Engine::Json::Field("api_key", &VersionReportConfig::ApiKey)};
  }
};

}  // namespace Shared::SharedReport
