// The versions of one SDK: its name and, per kind ("android_native", "android_adapter",
// "engine_plugin"), the version text.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Shared/Utils/OrderedMap.h"

namespace Shared::SharedReport {

class VersionEntity {
 public:
  static constexpr std::string_view kFullName = "Shared.SharedReport.VersionEntity";
  static constexpr std::string_view kAndroidNative = "android_native";
  static constexpr std::string_view kAndroidAdapter = "android_adapter";
  static constexpr std::string_view kEnginePlugin = "engine_plugin";

  VersionEntity() = default;
  explicit VersionEntity(std::string name) : Name(std::move(name)) {}

  // Throws std::invalid_argument when the kind is already there.
  void AddVersion(std::string_view kind, std::string version);
  void AddAndroidNativeVersion(std::string version) { AddVersion(kAndroidNative, std::move(version)); }
  void AddAndroidAdapterVersion(std::string version) { AddVersion(kAndroidAdapter, std::move(version)); }
  void AddEnginePluginVersion(std::string version) { AddVersion(kEnginePlugin, std::move(version)); }

  std::string Name;
  // In the order added.
  Utils::OrderedMap<std::string, std::string> Versions;
};

}  // namespace Shared::SharedReport
