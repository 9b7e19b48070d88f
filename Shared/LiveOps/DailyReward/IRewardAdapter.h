// Grants the daily reward.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Shared/Utils/Boxed.h"

namespace Shared::LiveOps::DailyReward {

class IRewardAdapter {
 public:
  virtual ~IRewardAdapter() = default;
  // Grants the reward and returns what was granted.
  virtual Utils::Boxed AddReward() = 0;
};

// Grants a reward given as JSON text by handing that text to an action.
class ActionRewardAdapter final : public IRewardAdapter {
 public:
  ActionRewardAdapter(std::string rewardJsonString, std::function<void(const std::string&)> action)
      : _rewardJsonString(std::move(rewardJsonString)), _action(std::move(action)) {}

  // The action's call, then the reward text.
  Utils::Boxed AddReward() override {
    if (_action) _action(_rewardJsonString);
    return _rewardJsonString;
  }

 private:
  std::string _rewardJsonString;
  std::function<void(const std::string&)> _action;
};

}  // namespace Shared::LiveOps::DailyReward
