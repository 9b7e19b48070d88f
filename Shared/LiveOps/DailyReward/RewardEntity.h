// One claimed day of the daily reward: the day ("yyyy-MM-dd") and the reward as JSON text. The
// reward table maps each claimed day to its entry.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::LiveOps::DailyReward {

struct RewardEntity {
  static constexpr std::string_view kFullName = "Shared.LiveOps.DailyReward.RewardEntity";

  std::string Id;
  std::string Reward;

  // Its JSON.
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("id", &RewardEntity::Id),
                      Engine::Json::Field("reward", &RewardEntity::Reward)};
  }
};

// The JSON glue's form of the entry, so that the table reads and writes as a JSON object.
inline void to_json(Engine::JsonValue& j, const RewardEntity& e) { j = Engine::Json::To(e); }
inline void from_json(const Engine::JsonValue& j, RewardEntity& e) { Engine::Json::Read(j, e); }

// Claimed days by day id; the ids sort as the days do.
using RewardTable = std::map<std::string, RewardEntity>;

}  // namespace Shared::LiveOps::DailyReward
