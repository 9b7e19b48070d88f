// A screen view that keeps its edges clear of the bottom banner: while the banner may be visible
// its top edge moves down by the `top` banner height and its bottom edge up by the `bottom` one,
// in the units of the enclosing UI's scaler; otherwise both edges sit on their anchors. It asks
// when enabled and is told by the placement service when the banner rules may have changed.
#pragma once

#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/Ads/IBannerAdsPlacementService.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "Shared/View/Ad/BannerType.h"

namespace Shared::View::Ad {

class BannerAdsPlacement : public Core::IoC::IoCBehaviour,
                           public Utilities::ISharedUtility,
                           public Utilities::ISharedLogTag {
  ENGINE_COMPONENT("Shared.View.Ad.BannerAdsPlacement")

 public:
  // Set by the authors.
  BannerType top = BannerType::None;
  BannerType bottom = BannerType::None;
  // Set by the authors, else the view's own rectangle and the nearest scaler above it.
  Engine::Ref<Engine::RectTransform> viewRect;
  Engine::Ref<Engine::CanvasScaler> uiScaler;

  void Inject(Core::IoC::Resolver& resolver) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  std::string LogTag() const override { return "[Ad,Banner]"; }

  void UpdateView(bool isVisible);

 private:
  void UpdateTop(bool isVisible);
  void UpdateBottom(bool isVisible);

  Service::Ads::IBannerAdsPlacementService* _placementService = nullptr;
};

}  // namespace Shared::View::Ad
