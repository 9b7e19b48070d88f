// Vibration behind the player's stored on/off setting, over the haptics library's presets.
#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Haptics/Haptics.h"

namespace Shared::Service::Vibration {

class IVibrationService {
 public:
  virtual ~IVibrationService() = default;
  virtual bool Enable() const = 0;
  virtual void SetEnable(bool enable) = 0;
  // The setting's value-changed event (new value).
  virtual Engine::Event<bool>& OnSettingChanged() = 0;
  virtual void PlaySelection() = 0;
  virtual void PlayWarning() = 0;
  virtual void PlayFailure() = 0;
  virtual void PlayPreset(Engine::HapticPreset preset) { Engine::Haptics::Play(preset); }
};

}  // namespace Shared::Service::Vibration
