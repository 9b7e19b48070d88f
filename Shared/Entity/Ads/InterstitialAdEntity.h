// What the interstitial service keeps between runs: when the last interstitial show ended, as a
// local date (as Engine::Clock::LocalNow gives it). It is stored as ISO 8601 with the local
// offset; a stored text with "Z" or any other offset reads back as the same instant in local
// time. The capping map is carried and read by nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Json.h"

namespace Shared::Entity::Ads {

struct InterstitialAdEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.InterstitialAdEntity";

  Engine::Clock::TimePoint CloseTime{};
  std::map<std::string, int> CappingMap;
};

// "close_time" and "capping_map"; a close time that is no ISO 8601 date fails the read.
void to_json(Engine::JsonValue& j, const InterstitialAdEntity& e);
void from_json(const Engine::JsonValue& j, InterstitialAdEntity& e);

}  // namespace Shared::Entity::Ads
