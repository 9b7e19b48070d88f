// The Adverty in-play ads: the provider base and its menu (UI), sprite and world classes, whose
// templates live under "Shared/Adverty/".
#pragma once

#include "Shared/Service/InPlayAds/AbstractInPlayAd.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::InPlayAds {

// Keeps the readiness flag for the concrete classes below, which add only a component name and,
// for the world ones, a marker. ResetReadyState and hiding through SetActive in the base both
// reach the flag through the virtual SetIsReady.
class AdvertyInPlayAd : public AbstractInPlayAd, public Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertyInPlayAd")

 public:
  bool IsReady() const override { return _isReady; }
  void SetIsReady(bool ready) override { _isReady = ready; }

 private:
  // Starts false, so a new ad does not count as ready until SetIsReady(true) is called.
  bool _isReady = false;
};

// The body is empty because the type itself is what matters: it gives the format its own name,
// which ClassName() reports.
class AdvertyInMenuUnitBox final : public AdvertyInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertyInMenuUnitBox")
};
class AdvertyInMenuUnitLandscape final : public AdvertyInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertyInMenuUnitLandscape")
};
class AdvertyInMenuUnitPortrait final : public AdvertyInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertyInMenuUnitPortrait")
};
class AdvertyInMenuUnitWideLandscape final : public AdvertyInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertyInMenuUnitWideLandscape")
};
// Sprite ads do not carry IWorldInPlayAd, so a test for that marker groups them with the menu ads.
class AdvertySpriteBox final : public AdvertyInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertySpriteBox")
};
class AdvertySpriteLandscape final : public AdvertyInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertySpriteLandscape")
};
class AdvertySpriteWideLandscape final : public AdvertyInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertySpriteWideLandscape")
};
// The second base adds no behaviour. It lets code that holds an IInPlayAd pointer recognise a
// world ad with a dynamic_cast.
class AdvertyWorldBox final : public AdvertyInPlayAd, public IWorldInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertyWorldBox")
};
class AdvertyWorldLandscape final : public AdvertyInPlayAd, public IWorldInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertyWorldLandscape")
};
class AdvertyWorldWideLandscape final : public AdvertyInPlayAd, public IWorldInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AdvertyWorldWideLandscape")
};

}  // namespace Shared::Service::InPlayAds
