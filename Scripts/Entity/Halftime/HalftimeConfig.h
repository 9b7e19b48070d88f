// The remote layout option of the half-time popup.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Entity::Halftime {

// Pairs an on/off flag with a layout number, both mapped to JSON by JsonFields.
class HalftimeConfig {
 public:
  static constexpr std::string_view kFullName = "Entity.Halftime.HalftimeConfig";

  bool Unlocked() const { return _unlocked; }
  int Option() const { return _option; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlocked", &HalftimeConfig::_unlocked),
                      Engine::Json::Field("option", &HalftimeConfig::_option)};
  }

 private:
  // A default-built config is off with option 0, so check Unlocked before reading a meaning into
  // Option.
  bool _unlocked = false;
  int _option = 0;
};

}  // namespace Entity::Halftime
