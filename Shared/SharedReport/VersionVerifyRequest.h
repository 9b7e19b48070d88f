// The body of the version report: the app's version name, version code (as decimal text) and
// package name, and per SDK name its versions by kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Json.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::SharedReport {

using SdkVersions = Utils::OrderedMap<std::string, Utils::OrderedMap<std::string, std::string>>;

struct VersionVerifyRequest {
  static constexpr std::string_view kFullName = "Shared.SharedReport.VersionVerifyRequest";

  std::string VersionName;
  std::string VersionCode;
  // None off Android (written as null).
  std::optional<std::string> PackageName;
  // In the order the sources were merged.
  SdkVersions Versions;

  // "versionName", "versionCode", "packageName", "versions", in that order.
  Engine::JsonValue ToJson() const;
};

}  // namespace Shared::SharedReport
