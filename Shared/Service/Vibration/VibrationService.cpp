/*
 * Keeps the haptics switch in step with the stored vibration setting.
 */
#include "Shared/Service/Vibration/VibrationService.h"

namespace Shared::Service::Vibration {

void VibrationService::Initialize() { Engine::Haptics::SetEnabled(Enable()); }

// Without a repository the setting reads as off.
bool VibrationService::Enable() const { return _enableRepository && _enableRepository->Get(); }

void VibrationService::SetEnable(bool enable) {
  if (_enableRepository) _enableRepository->Set(enable);
  // Set even without a repository, though the value is then not stored.
  Engine::Haptics::SetEnabled(enable);
}

}  // namespace Shared::Service::Vibration
