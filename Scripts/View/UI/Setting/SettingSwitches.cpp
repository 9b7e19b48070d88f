#include "Scripts/View/UI/Setting/SettingSwitches.h"

#include <cmath>
#include <limits>

#include "Platform/Engine/Application.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Game {

void SettingSwitches::Set(const Engine::Ref<BaseButton>& onButton, const Engine::Ref<BaseButton>& offButton, bool on) {
  if (BaseButton* b = onButton.Get()) b->sceneObject().SetActive(on);
  if (BaseButton* b = offButton.Get()) b->sceneObject().SetActive(!on);
}

void SettingSwitches::FlipSfx() {
  auto common = CommonSaveData::I();
  common->SetSoundSfx(!common->soundSfx());
}

void SettingSwitches::FlipVibrate() {
  auto common = CommonSaveData::I();
  common->SetVibrate(!common->vibrate());
}

std::string SettingSwitches::VersionText() {
  return "Version " + Engine::Application::version() + " (" + Shared::Utilities::SharedUtilities::GetVersionCode() +
         ")";
}

void SettingSwitches::SetVersionText(const Engine::Ref<Engine::Text>& text) {
  if (Engine::Text* t = text.Get()) t->SetText(VersionText());
}

int SettingSwitches::TotalPlayTimeSeconds() {
  const float seconds = CommonSaveData::I()->totalPlayTime();
  // A damaged profile may hold any float; the cast of one out of range would be undefined.
  if (!std::isfinite(seconds)) return 0;
  if (seconds >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (seconds <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(seconds);
}

}  // namespace Game
