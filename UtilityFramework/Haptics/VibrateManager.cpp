/*
 * Each call copies the saved vibration setting to the haptics library before playing, so a changed
 * setting takes effect at the next haptic without any notification.
 */
#include "UtilityFramework/Haptics/VibrateManager.h"

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Haptics/Haptics.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"

void VibrateManager::Haptic(EHapticType type) {
  Engine::Haptics::SetEnabled(CommonSaveData::I()->vibrate());
  const int preset = static_cast<int>(type);
  // None (-1) leaves here, as does a number past the library's last preset.
  if (preset < 0 || preset >= static_cast<int>(Engine::Enum<Engine::HapticPreset>::Count())) return;
  Engine::Haptics::Play(static_cast<Engine::HapticPreset>(preset));
}

bool VibrateManager::IsLowRam() { return Engine::Device::systemMemorySize() < LOW_RAM_AMOUNT; }
