// The remote consent switch: whether the consent form runs, per platform.
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Ump {

struct UmpConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.Ump.UmpConfig";

  bool IsAndroidEnable = false;
  bool IsIosEnable = false;

  // This app runs on Android only.
  bool IsEnable() const { return IsAndroidEnable; }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("enable_consent_android", &UmpConfig::IsAndroidEnable),
                      Engine::Json::Field("enable_consent_iOS", &UmpConfig::IsIosEnable)};
  }
};

}  // namespace Shared::Entity::Ump
