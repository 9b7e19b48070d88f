// A reward that a player may claim once per local calendar day, subject to extra conditions.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "Shared/Core/Repository/IJsonRepository.h"
#include "Shared/LiveOps/DailyReward/IExternalValidator.h"
#include "Shared/LiveOps/DailyReward/IRewardAdapter.h"
#include "Shared/LiveOps/DailyReward/RewardEntity.h"

namespace Shared::LiveOps::DailyReward {

class IDailyRewardController {
 public:
  using RewardAction = std::function<void(IRewardAdapter&)>;

  virtual ~IDailyRewardController() = default;
  // The adapter that grants the reward and the repository of the reward table, which must outlive
  // the controller.
  virtual IDailyRewardController& SetUp(std::shared_ptr<IRewardAdapter> adapter,
                                        Core::Repository::IJsonRepository<RewardTable>* repository) = 0;
  // A validator added again is kept once.
  virtual IDailyRewardController& AddValidators(
      std::initializer_list<std::shared_ptr<IExternalValidator>> validators) = 0;
  // Whether today is still unclaimed and every validator passes.
  virtual bool Validate() = 0;
  // Grants and records today's reward when Validate passes, then runs addAction; otherwise runs
  // failedAction. Returns what Validate returned.
  virtual bool ValidateAndExecute(const RewardAction& addAction = {}, const RewardAction& failedAction = {}) = 0;
};

}  // namespace Shared::LiveOps::DailyReward
