/*
 * Changes the worn skin and the reward flag, raising the event only after the new value is stored.
 */
#include "Scripts/View/SaveGame/SkinSaveData.h"

Engine::Event<const std::string&>& SkinSaveData::OnSkinChanged() {
  static Engine::Event<const std::string&> event;
  return event;
}

Engine::Event<bool>& SkinSaveData::OnSkinRewardGot() {
  static Engine::Event<bool> event;
  return event;
}

// The id matches the initial _currentSkinId, so a new profile wears a skin it owns.
SkinSaveData::SkinSaveData() { _skins.Set(std::string(kDefaultSkinId), SkinData{true}); }

void SkinSaveData::SetCurrentSkinId(const std::string& id) {
  if (id == _currentSkinId) return;
  _currentSkinId = id;
  OnSkinChanged().Invoke(_currentSkinId);
}

void SkinSaveData::SetGotSkinReward(bool value) {
  if (value == _gotSkinReward) return;
  _gotSkinReward = value;
  OnSkinRewardGot().Invoke(value);
}
