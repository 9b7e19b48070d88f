// A device described in one JSON file, for the app (--device-profile) and for tests:
//   {"application": {"platform": "Android", "isEditor": false, "isMobilePlatform": true,
//                    "identifier": "...", "version": "...", "installerName": "..."},
//    "device": {DeviceState's fields}, "screen": {ScreenState's fields},
//    "quality": {QualityState's fields}}
// Every section and key is optional: what is left out keeps its value. Enumerations are written
// by name or number. A screen size given without a safe area makes the whole screen safe.
#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

class DeviceProfile {
 public:
  // Applies to the current runtime, all or nothing: false (logged) for malformed text or a value
  // of the wrong type, and then nothing changes.
  static bool Apply(std::string_view json);
  static bool LoadFile(const std::filesystem::path& file);
};

}  // namespace Engine
