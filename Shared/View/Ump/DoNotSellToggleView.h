// The settings screen's US do-not-sell toggle: it shows the stored choice (off without a consent
// service) and stores each change through the consent service, which pushes it to the partner
// SDKs. Changes made in the engine's editor store nothing.
#pragma once

#include "Platform/Engine/UI/Toggle.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/Ump/IUmpService.h"

namespace Shared::View::Ump {

class DoNotSellToggleView : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.Ump.DoNotSellToggleView")

 public:
  void Inject(Core::IoC::Resolver& resolver) override;
  void Start() override;

  // Editor-set; the toggle on the same object when not set.
  Engine::Ref<Engine::Toggle> _toggleDoNotSell;

 private:
  void OnToggleChanged(bool isOn);

  Service::Ump::IUmpService* _umpService = nullptr;
};

}  // namespace Shared::View::Ump
