// A screen view that reserves a 310 x 260 dp area in its layout and, while enabled, has the MREC
// service place and show the ad of its placement over it (once the service is ready). Without an
// MREC service it still sizes itself and waits, but shows nothing.
#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Vector.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Service/Ads/AdPlacement.h"
#include "Shared/Service/Ads/IMrecAd.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::View::Ad {

class MrecPlacementRect : public Core::IoC::IoCBehaviour, public Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.View.Ad.MrecPlacementRect")

 public:
  // Editor-set.
  std::string placementName;
  bool automationMode = true;
  Engine::Ref<Engine::Camera> camera;

  void Inject(Core::IoC::Resolver& resolver) override;
  void OnEnable() override;
  void OnDisable() override;

  // For screen controls; nothing in the code calls them.
  void ShowAdByManual();
  void HideAdByManual();

  // The screen position the ad is registered at, in pixels from the top-left corner, scaled to
  // the fixed dpi when one is set below the screen's.
  Engine::Vector2 AdPosition();

 private:
  const Service::Ads::IAdPlacement& Placement();
  static Engine::Routine RegisterAndShow(Engine::Ref<MrecPlacementRect> self);

  Service::Ads::IMrecAd* _mrecAd = nullptr;
  Entity::Config::IConfig* config = nullptr;
  std::unique_ptr<Service::Ads::AdPlacement> _p;
  Engine::RoutineHandle _routine;
};

}  // namespace Shared::View::Ad
