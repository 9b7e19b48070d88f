// Interstitial show rule: at least the remote interval ("time_interval") since the last
// interstitial closed; passes when none ever closed. A close time ahead of the clock (the clock
// moved back) refuses until the clock passes it by the interval.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Ads/InterstitialAdRepository.h"
#include "Shared/Repository/Ads/InterstitialConfigRepository.h"
#include "Shared/Service/Ads/Validator/IInterstitialShowValidator.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Service::Ads {

class InterstitialShowIntervalValidator final : public Shared::Service::Ads::Validator::IPlacementValidator,
                                                public Shared::Utilities::ISharedUtility,
                                                public Shared::Service::Ads::Validator::IInterstitialShowValidator,
                                                public Shared::Service::Ads::Validator::IInterstitialShowPeek {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.InterstitialShowIntervalValidator";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _remoteConfigRepository = resolver.Resolve<Shared::Repository::Ads::InterstitialConfigRepository>();
    _interstitialAdRepository = resolver.Resolve<Shared::Repository::Ads::InterstitialAdRepository>();
  }
  bool Validate(const std::string& placement) override { return Peek(placement); }
  bool Peek(const std::string& placement) override;

 private:
  Shared::Repository::Ads::InterstitialConfigRepository* _remoteConfigRepository = nullptr;
  Shared::Repository::Ads::InterstitialAdRepository* _interstitialAdRepository = nullptr;
};

}  // namespace Service::Ads
