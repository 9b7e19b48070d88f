// The vibration service: the stored setting drives the haptics library's global switch, which
// silences every play while the setting is off (the plays themselves do not test it). The
// container initialises it when installing ends.
#pragma once

#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IContainerInitializable.h"
#include "Shared/Repository/Vibration/VibrationEnableRepository.h"
#include "Shared/Service/Vibration/IVibrationService.h"

namespace Shared::Service::Vibration {

class VibrationService final : public IVibrationService, public Core::IoC::IContainerInitializable {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Vibration.VibrationService";

  void Inject(Core::IoC::Resolver& resolver) {
    _enableRepository = resolver.Resolve<Repository::Vibration::VibrationEnableRepository>();
  }
  // Sets the haptics switch to the stored setting.
  void Initialize() override;

  bool Enable() const override;
  // Stores the value (raising the setting's event on a change) and sets the haptics switch to it.
  void SetEnable(bool enable) override;
  Engine::Event<bool>& OnSettingChanged() override { return _enableRepository->onValueChanged(); }
  void PlaySelection() override { Engine::Haptics::Play(Engine::HapticPreset::Selection); }
  void PlayWarning() override { Engine::Haptics::Play(Engine::HapticPreset::Warning); }
  void PlayFailure() override { Engine::Haptics::Play(Engine::HapticPreset::Failure); }

 private:
  Repository::Vibration::VibrationEnableRepository* _enableRepository = nullptr;
};

}  // namespace Shared::Service::Vibration
