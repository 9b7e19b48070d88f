// The daily reward over a reward table kept in a repository. Each claim is saved through the
// repository at once, so it lasts and the same day cannot be claimed twice, whoever reads the
// table next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Shared/LiveOps/DailyReward/IDailyRewardController.h"

namespace Shared::LiveOps::DailyReward {

class DailyRewardController final : public IDailyRewardController {
 public:
  DailyRewardController& SetUp(std::shared_ptr<IRewardAdapter> adapter,
                               Core::Repository::IJsonRepository<RewardTable>* repository) override;
  DailyRewardController& AddValidators(std::initializer_list<std::shared_ptr<IExternalValidator>> validators) override;
  // Throws std::logic_error before SetUp.
  bool Validate() override;
  bool ValidateAndExecute(const RewardAction& addAction = {}, const RewardAction& failedAction = {}) override;

 private:
  RewardTable Table(const char* method) const;
  // Throws std::runtime_error "id(<today>) already existed in the table" when today is claimed.
  void AddTodayEntry(const Utils::Boxed& reward);

  std::shared_ptr<IRewardAdapter> _adapter;
  Core::Repository::IJsonRepository<RewardTable>* _repository = nullptr;
  std::vector<std::shared_ptr<IExternalValidator>> _validators;
};

}  // namespace Shared::LiveOps::DailyReward
