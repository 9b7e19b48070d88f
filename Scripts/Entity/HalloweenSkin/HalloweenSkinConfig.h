// The remote sale window of the seasonal skin bundle; the dates are device local time, and a
// missing one stays null (it differs from an empty text).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Entity::HalloweenSkin {

class HalloweenSkinConfig {
 public:
  static constexpr std::string_view kFullName = "Entity.HalloweenSkin.HalloweenSkinConfig";

  bool Unlocked() const { return _unlocked; }
  const std::optional<std::string>& StartDate() const { return _startDate; }
  const std::optional<std::string>& EndDate() const { return _endDate; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlocked", &HalloweenSkinConfig::_unlocked),
                      Engine::Json::Field("startdate", &HalloweenSkinConfig::_startDate),
                      Engine::Json::Field("enddate", &HalloweenSkinConfig::_endDate)};
  }

 private:
  bool _unlocked = false;
  std::optional<std::string> _startDate;
  std::optional<std::string> _endDate;
};

}  // namespace Entity::HalloweenSkin
