/*
 * Runs the daily claim: Validate looks for today's id in the saved table and then asks the
 * validators, and ValidateAndExecute grants through the adapter and saves the new entry before
 * addAction runs. The controller keeps no copy of the table but asks the repository for it at each
 * check. SetUp has to come before either call.
 */
#include "Shared/LiveOps/DailyReward/DailyRewardController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Shared/LiveOps/DailyReward/DailyRewardUtils.h"

namespace Shared::LiveOps::DailyReward {

DailyRewardController& DailyRewardController::SetUp(std::shared_ptr<IRewardAdapter> adapter,
                                                    Core::Repository::IJsonRepository<RewardTable>* repository) {
  _adapter = std::move(adapter);
  _repository = repository;
  return *this;
}

DailyRewardController& DailyRewardController::AddValidators(
    std::initializer_list<std::shared_ptr<IExternalValidator>> validators) {
  // Null pointers are dropped, so Validate can call each entry unchecked. Duplicates are found by
  // pointer, so two separate validators with equal settings are both kept.
  for (const auto& v : validators)
    if (v && std::find(_validators.begin(), _validators.end(), v) == _validators.end()) _validators.push_back(v);
  return *this;
}

RewardTable DailyRewardController::Table(const char* method) const {
  if (!_repository || !_adapter)
    throw std::logic_error(std::string("DailyRewardController->") + method + ": SetUp has not been called");
  // Nothing stored yet counts as an empty table, so a first claim needs no special case.
  return _repository->Get().value_or(RewardTable{});
}

bool DailyRewardController::Validate() {
  if (Table("Validate").contains(DailyRewardUtils::GetTodayId())) return false;
  // With no validators this is true; otherwise the first one that fails keeps the later ones from
  // running.
  return std::all_of(_validators.begin(), _validators.end(), [](const auto& v) { return v->Validate(); });
}

bool DailyRewardController::ValidateAndExecute(const RewardAction& addAction, const RewardAction& failedAction) {
  const bool valid = Validate();
  if (valid) {
    // AddReward runs before the entry is written, so if it throws, today stays unclaimed.
    AddTodayEntry(_adapter->AddReward());
    if (addAction) addAction(*_adapter);
  } else if (failedAction) {
    failedAction(*_adapter);
  }
  return valid;
}

void DailyRewardController::AddTodayEntry(const Utils::Boxed& reward) {
  RewardTable table = Table("AddTodayEntry");
  std::string id = DailyRewardUtils::GetTodayId();
  if (table.contains(id)) throw std::runtime_error("id(" + id + ") already existed in the table");
  // A boxed string is stored as it stands; a reward of another type is first dumped to JSON text.
  const std::string* text = reward.TryGet<std::string>();
  std::string rewardText = text ? *text : Engine::Json::Dump(reward.ToJson());
  table.insert_or_assign(id, RewardEntity{id, std::move(rewardText)});
  _repository->Save(table);
}

}  // namespace Shared::LiveOps::DailyReward
