// An SDK scenario: what the SDK stand-ins answer, from a JSON file with one section per SDK
// ("firebase", "appmetrica", "appsflyer", "facebook", "ump", the ad SDKs' "levelplay", "aps",
// "adquality", the store review's "playreview" and the in-app update's "appupdate"), each holding
// the fields of that stand-in's script (StandIn::Script); missing sections and fields keep their
// defaults. The app reads one with --sdk FILE before the installer runs.
#pragma once

#include <filesystem>

#include "Platform/Engine/Json.h"

namespace Sdk {

class Scenario {
 public:
  // Sets the current runtime's stand-ins. Throws std::runtime_error naming the file when it
  // cannot be read or is malformed: no JSON object, an unknown section or field, a value of the
  // wrong type. Nothing is set then.
  static void LoadFile(const std::filesystem::path& file);
  // The same from a parsed scenario; the error names the section and field.
  static void Apply(const Engine::JsonValue& scenario);
};

}  // namespace Sdk
