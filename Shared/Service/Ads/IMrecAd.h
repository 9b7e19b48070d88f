// The medium rectangle: shown, hidden and placed per placement.
#pragma once

#include "Platform/Engine/Vector.h"
#include "Shared/Service/Ads/IAdPlacement.h"

namespace Shared::Service::Ads {

class IMrecAd {
 public:
  virtual ~IMrecAd() = default;
  virtual void Show(const IAdPlacement& placement) = 0;
  virtual void Hide(const IAdPlacement& placement) = 0;
  // position: the rectangle's place on the screen, in screen units.
  virtual void Register(const IAdPlacement& placement, Engine::Vector2 position) = 0;
};

}  // namespace Shared::Service::Ads
