/*
 * Derives the text id of the current local day, which serves as the key of a claim.
 */
#include "Shared/LiveOps/DailyReward/DailyRewardUtils.h"

#include <fmt/format.h>

#include <chrono>

#include "Platform/Engine/Clock.h"

namespace Shared::LiveOps::DailyReward {

std::string DailyRewardUtils::GetTodayId() {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(Engine::Clock::LocalNow())};
  // Zero padding keeps text order equal to date order: "2024-03-07" sorts before "2024-03-10",
  // whereas "2024-3-7" would sort after "2024-3-10".
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

}  // namespace Shared::LiveOps::DailyReward
