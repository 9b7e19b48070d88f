/*
 * Serves the settings and pause popups with shared switch handling. Each switch is a pair of
 * buttons with one active at a time, and its state lives in the save data, so a flip needs a
 * following Show to be seen. The version label and the play time in whole seconds for tracking
 * also come from here.
 */
#include "Scripts/View/UI/Setting/SettingSwitches.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "Platform/Engine/Application.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Game {

void SettingSwitches::Wire(const Face& sfxOn, const Face& sfxOff, const Face& vibrateOn, const Face& vibrateOff,
                           const std::function<void()>& onSfx, const std::function<void()>& onVibrate) {
  const Face* faces[] = {&sfxOn, &sfxOff, &vibrateOn, &vibrateOff};
  // The order of faces decides the handler: 0 and 1 get onSfx, 2 and 3 get onVibrate. Both faces
  // of a pair share one, as a click on either means a flip. _clicks must not be longer than the
  // four faces.
  for (std::size_t i = 0; i < _clicks.size(); ++i)
    if (BaseButton* b = faces[i]->Get()) _clicks[i] = b->onClick().Scoped(i < 2 ? onSfx : onVibrate);
}

void SettingSwitches::Show(const Face& sfxOn, const Face& sfxOff, const Face& vibrateOn, const Face& vibrateOff) {
  auto common = CommonSaveData::I();
  auto show = [](const Face& on, const Face& off, bool value) {
    if (BaseButton* b = on.Get()) b->sceneObject().SetActive(value);
    if (BaseButton* b = off.Get()) b->sceneObject().SetActive(!value);
  };
  show(sfxOn, sfxOff, common->soundSfx());
  show(vibrateOn, vibrateOff, common->vibrate());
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
  // Version "1.2" with code "34" reads "Version 1.2 (34)".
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
  // The comparison includes equality because the largest int, 2147483647, becomes 2147483648 as a
  // float, already too big to cast back.
  if (seconds >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (seconds <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  // Drops the fraction: 59.9 gives 59.
  return static_cast<int>(seconds);
}

}  // namespace Game
