#include "Scripts/Service/Boosters/BoostersService.h"

#include <memory>

#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"

namespace Service::Boosters {

namespace {

bool IsValid(const std::shared_ptr<const Entity::Boosters::BoostersConfig>& config) {
  return config && config->Unlocked() && config->SizeUpLevel() < config->ExtraTimeLevel();
}

// The configured level, unless the player is already past it and the booster's tutorial is still
// pending (the booster manager's tutorial trigger reads the same flag).
int Trigger(int configured, bool tutorialPassed, int fallback) {
  if (configured >= CommonSaveData::I()->level()) return configured;
  return tutorialPassed ? configured : fallback;
}

}  // namespace

bool BoostersService::Validate() {
  return IsValid(_boostersConfigRepository ? _boostersConfigRepository->Get() : nullptr);
}

int BoostersService::GetSizeUpLevelTrigger() {
  auto config = _boostersConfigRepository ? _boostersConfigRepository->Get() : nullptr;
  if (!IsValid(config)) return SizeUpLevelDefault;
  return Trigger(config->SizeUpLevel(), TutorialSaveData::I()->biggerBoosterPassed(), SizeUpLevelDefault);
}

int BoostersService::GetExtraTimeLevelTrigger() {
  auto config = _boostersConfigRepository ? _boostersConfigRepository->Get() : nullptr;
  if (!IsValid(config)) return ExtraTimeLevelDefault;
  return Trigger(config->ExtraTimeLevel(), TutorialSaveData::I()->moreTimeBoosterPassed(), ExtraTimeLevelDefault);
}

}  // namespace Service::Boosters
