// Readings of the mediation SDK's ad info that the format services share: the revenue every
// best-ad choice compares, the unit's name and id that the reports carry, and a short text for
// debugging logs.
#pragma once

#include <optional>
#include <string>

#include "Platform/Sdk/Ads/LevelPlay.h"

namespace Shared::Service::Ads::SharedLevelPlay {

class LevelPlayAdInfoExtensions {
 public:
  // The info's revenue; 0 without an info or without a revenue.
  static double FixedRevenue(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  // The info's ad unit name and id; none without an info.
  static std::optional<std::string> AdUnitName(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  static std::optional<std::string> AdUnitId(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  // "null" without an info, else {"InstanceId", "AdNetwork", "Revenue", "adSize"} as JSON text.
  static std::string DebugLessField(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
};

}  // namespace Shared::Service::Ads::SharedLevelPlay
