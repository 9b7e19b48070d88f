// The day ids of the daily reward.
#pragma once

#include <string>

namespace Shared::LiveOps::DailyReward {

class DailyRewardUtils {
 public:
  // The local date of the engine's clock as "yyyy-MM-dd".
  static std::string GetTodayId();
};

}  // namespace Shared::LiveOps::DailyReward
