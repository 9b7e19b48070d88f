// An extra condition of the daily reward.
#pragma once

namespace Shared::LiveOps::DailyReward {

class IExternalValidator {
 public:
  virtual ~IExternalValidator() = default;
  virtual bool Validate() = 0;
};

}  // namespace Shared::LiveOps::DailyReward
