// The Gadsme in-play ads: the provider base and its canvas (UI) classes, whose templates live
// under "Shared/Gadsme/".
#pragma once

#include "Shared/Service/InPlayAds/AbstractInPlayAd.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::InPlayAds {

// Holds the one piece of state the Gadsme classes share, their readiness. The base class clears it
// through SetIsReady when an ad is hidden or reset.
class GadsmeInPlayAd : public AbstractInPlayAd, public Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.GadsmeInPlayAd")

 public:
  bool IsReady() const override { return _isReady; }
  void SetIsReady(bool ready) override { _isReady = ready; }

 private:
  // False until SetIsReady(true) is called, so a newly created ad is not taken for a filled one.
  bool _isReady = false;
};

// The dimensions appear only in the type name; nothing here sets or checks a size. Renaming the
// class changes what ClassName() returns.
class GadsmeCanvasBannerSquare320x320 final : public GadsmeInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.GadsmeCanvasBannerSquare320x320")
};
class GadsmeCanvasBillboard970x250 final : public GadsmeInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.GadsmeCanvasBillboard970x250")
};
class GadsmeCanvasLeaderboard728x90 final : public GadsmeInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.GadsmeCanvasLeaderboard728x90")
};
class GadsmeCanvasMediumRectangle300x250 final : public GadsmeInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.GadsmeCanvasMediumRectangle300x250")
};
class GadsmeCanvasMobileLeaderboard320x50 final : public GadsmeInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.GadsmeCanvasMobileLeaderboard320x50")
};
// Like the banner classes, the video ones add no state or playback code here, and none of them
// carries the IWorldInPlayAd marker.
class GadsmeCanvasVideo16x9 final : public GadsmeInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.GadsmeCanvasVideo16x9")
};
class GadsmeCanvasVideo4x3 final : public GadsmeInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.GadsmeCanvasVideo4x3")
};

}  // namespace Shared::Service::InPlayAds
