// A button that opens the mediation SDK's test screen. The button on the same object, added when
// missing.
#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Button.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/Ads/IAdService.h"

namespace Shared::View::Ad {

class LaunchTestSuiteButton : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.Ad.LaunchTestSuiteButton")

 public:
  // Set by the authors, else the object's own.
  Engine::Ref<Engine::Button> button;

  void Inject(Core::IoC::Resolver& resolver) override { _adService = resolver.Resolve<Service::Ads::IAdService>(); }
  void Start() override;

 private:
  Service::Ads::IAdService* _adService = nullptr;
};

}  // namespace Shared::View::Ad
