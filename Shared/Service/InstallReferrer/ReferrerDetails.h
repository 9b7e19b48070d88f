// The install referrer's details as the Play Store hands them to the app's Java side, and as they
// are stored: the referrer text, its install version and the click and install times in seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Service::InstallReferrer {

struct ReferrerDetails {
  static constexpr std::string_view kFullName = "Shared.Service.InstallReferrer.ReferrerDetails";

  bool GooglePlayInstantParam = false;
  std::optional<std::string> InstallReferrer;
  std::int64_t InstallBeginTimestampSeconds = 0;
  std::int64_t InstallBeginTimestampServerSeconds = 0;
  std::optional<std::string> InstallVersion;
  std::int64_t ReferrerClickTimestampSeconds = 0;
  std::int64_t ReferrerClickTimestampServerSeconds = 0;

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{
        Engine::Json::Field("googlePlayInstantParam", &ReferrerDetails::GooglePlayInstantParam),
        Engine::Json::Field("installReferrer", &ReferrerDetails::InstallReferrer),
        Engine::Json::Field("installBeginTimestampSeconds", &ReferrerDetails::InstallBeginTimestampSeconds),
        Engine::Json::Field("installBeginTimestampServerSeconds", &ReferrerDetails::InstallBeginTimestampServerSeconds),
        Engine::Json::Field("installVersion", &ReferrerDetails::InstallVersion),
        Engine::Json::Field("referrerClickTimestampSeconds", &ReferrerDetails::ReferrerClickTimestampSeconds),
        Engine::Json::Field("referrerClickTimestampServerSeconds",
                            &ReferrerDetails::ReferrerClickTimestampServerSeconds)};
  }
};

}  // namespace Shared::Service::InstallReferrer
