/*
 * Checks growth levels against the remote chaos rule and scales the remaining time to a fraction.
 */
#include "Scripts/Service/Game/ChaosStateService.h"

#include <algorithm>
#include <limits>

#include "Scripts/View/SaveGame/CommonSaveData.h"

namespace Service::Game {

int ChaosStateService::ValidateChaosMode(int playerLevel) const {
  auto config = _configRepository ? _configRepository->Get() : nullptr;
  if (!config || !config->Unlocked()) return -1;
  // The campaign level must be strictly past the limit: with a limit of 10, level 10 gives -1 and
  // 11 goes on.
  if (CommonSaveData::I()->level() <= config->AfterLevel()) return -1;
  const auto& levels = config->VortelLevel();
  return std::find(levels.begin(), levels.end(), playerLevel) != levels.end() ? playerLevel : -1;
}

int ChaosStateService::ValidatePreChaosMode(int playerLevel) const {
  // The growth level never reaches the top of int; guard the step all the same.
  if (playerLevel == std::numeric_limits<int>::max()) return -1;
  return ValidateChaosMode(playerLevel + 1);
}

float ChaosStateService::GetDuration() const {
  auto config = _configRepository ? _configRepository->Get() : nullptr;
  return config ? static_cast<float>(config->Duration()) : 0.0f;
}

float ChaosStateService::GetChaosModeLifeTimeRate() const {
  const float duration = GetDuration();
  if (duration <= 0.0f) return 0.0f;
  // The duration is read live, so it can shrink mid-period: 12 seconds left over a new length of
  // 10 gives 1.2, clamped to 1.
  return std::clamp(_chaosModeLifeTime / duration, 0.0f, 1.0f);
}

}  // namespace Service::Game
