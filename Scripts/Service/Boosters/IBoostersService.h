// The player levels at which the two boosters unlock, from the remote BoostersConfig.
#pragma once

#include <string_view>

namespace Service::Boosters {

class IBoostersService {
 public:
  static constexpr std::string_view kFullName = "Service.Boosters.IBoostersService";

  virtual ~IBoostersService() = default;
  // True when the record is present, unlocked, and its size-up level is strictly below its
  // extra-time level.
  virtual bool Validate() = 0;
  // The unlock level of the size-up booster (BIGGER).
  virtual int GetSizeUpLevelTrigger() = 0;
  // The unlock level of the extra-time booster (MORE_TIME).
  virtual int GetExtraTimeLevelTrigger() = 0;
};

}  // namespace Service::Boosters
