/*
 * Answers whether the reward is offered and turns the rule's skin indexes into skin ids. Both
 * getters go through SkinIdAt(), which runs Validate() again on each call, so once the reward is
 * taken they return the fallback ids.
 */
#include "Scripts/Service/SkinReward/Validation/SkinRewardValidator.h"

#include <cstddef>

#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"

namespace Service::SkinReward::Validation {

bool SkinRewardValidator::Validate() {
  auto config = _configRepository ? _configRepository->Get() : nullptr;
  if (!config || !config->Unlocked()) return false;
  // The level must be strictly above the rule's: with 5 in the rule, level 6 is the first to pass.
  return config->IsShowAfterLevel() < CommonSaveData::I()->level() && !IsReady();
}

bool SkinRewardValidator::IsReady() const { return SkinSaveData::I()->gotSkinReward(); }

std::string SkinRewardValidator::GetFreeSkinId() { return SkinIdAt(true, kFallbackFreeSkinId); }

std::string SkinRewardValidator::GetAdSkinId() { return SkinIdAt(false, kFallbackAdSkinId); }

std::string SkinRewardValidator::SkinIdAt(bool free, std::string_view fallback) {
  if (!Validate()) return std::string(fallback);
  // Validate() saw a rule.
  auto config = _configRepository->Get();
  if (!config || config->FreeSkinID() == config->AdSkinID()) return std::string(fallback);
  const int index = free ? config->FreeSkinID() : config->AdSkinID();
  const auto& skins = Game::SkinManager::I()->playerSkins;
  // The range is tested before the element is read; with 10 skins, 0 to 9 pass, and a null entry
  // also gives the fallback.
  if (index < 0 || static_cast<std::size_t>(index) >= skins.size() || !skins[static_cast<std::size_t>(index)])
    return std::string(fallback);
  return skins[static_cast<std::size_t>(index)]->id;
}

}  // namespace Service::SkinReward::Validation
