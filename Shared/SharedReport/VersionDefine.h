// The SDKs whose versions the report collects, from the text resource "versions": per SDK id its
// known versions and where the installed SDK and its adapter tell their versions on Android.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::SharedReport {

struct VersionDefine {
  static constexpr std::string_view kFullName = "Shared.SharedReport.VersionDefine";
  static constexpr std::string_view kResourcePath = "versions";

  struct SdkVersion {
    std::string Id;
    std::string Name;
    std::string EnginePlugin;
    std::string IosAdapter;
    std::string IosNative;
    std::string AndroidAdapter;
    std::string AndroidNative;
    std::string Notes;
    // Access points (see AndroidVersionUtils::GetVersionViaAccessPoint); empty: none.
    std::string AndroidNativeAccessPoint;
    std::string AndroidAdapterAccessPoint;

    static constexpr auto JsonFields() {
      return std::tuple{Engine::Json::Field("id", &SdkVersion::Id),
                        Engine::Json::Field("name", &SdkVersion::Name),
                        Engine::Json::Field("engine_plugin", &SdkVersion::EnginePlugin),
                        Engine::Json::Field("ios_adapter", &SdkVersion::IosAdapter),
                        Engine::Json::Field("ios_native", &SdkVersion::IosNative),
                        Engine::Json::Field("android_adapter", &SdkVersion::AndroidAdapter),
                        Engine::Json::Field("android_native", &SdkVersion::AndroidNative),
                        Engine::Json::Field("notes", &SdkVersion::Notes),
                        Engine::Json::Field("android_native_access_point", &SdkVersion::AndroidNativeAccessPoint),
                        Engine::Json::Field("android_adapter_access_point", &SdkVersion::AndroidAdapterAccessPoint)};
    }
  };

  // In the text's order.
  Utils::OrderedMap<std::string, SdkVersion> Versions;

  // Throws Engine::JsonError when the text is not an object of SDK records.
  static VersionDefine FromJson(std::string_view text);
  // From the resource; throws std::runtime_error when it is missing and Engine::JsonError when it
  // does not read.
  static VersionDefine Load();
};

}  // namespace Shared::SharedReport
