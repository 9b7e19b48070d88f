// The one door from the game to ads: hands out the single instance of each format's service.
#pragma once

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Service/Ads/IBannerAd.h"
#include "Shared/Service/Ads/IInterstitialAd.h"
#include "Shared/Service/Ads/IRewardAd.h"

namespace Shared::Service::Ads {

class IAdService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  virtual IBannerAd& BannerAd() = 0;
  virtual IInterstitialAd& InterstitialAd() = 0;
  virtual IRewardAd& RewardAd() = 0;
  // Opens the mediation SDK's own test screen.
  virtual void LaunchTestSuite() = 0;
};

}  // namespace Shared::Service::Ads
