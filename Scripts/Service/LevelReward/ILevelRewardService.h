// Which layout the reward screen uses, from the remote LevelRewardConfig.
#pragma once

#include <string_view>

namespace Service::LevelReward {

class ILevelRewardService {
 public:
  static constexpr std::string_view kFullName = "Service.LevelReward.ILevelRewardService";

  virtual ~ILevelRewardService() = default;
  // True when the record is present and unlocked.
  virtual bool IsUsingConfigLayout() = 0;
  // 1 unless the configured layout is in use; then the record's option as it is.
  virtual int GetOption() = 0;
};

}  // namespace Service::LevelReward
