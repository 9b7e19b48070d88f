// Interstitial show rule: at least the remote interval ("time_interval") since the last
// interstitial closed; passes when none ever closed. A close time ahead of the clock (the clock
// moved back) refuses until the clock passes it by the interval.
#pragma once

#include <string>
#include <string_view>

#include "Scripts/Service/Ads/AdRuleReadings.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Ads/InterstitialAdRepository.h"
#include "Shared/Repository/Ads/InterstitialConfigRepository.h"

namespace Service::Ads {

class InterstitialShowIntervalValidator final : public StatelessShowRule {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.InterstitialShowIntervalValidator";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _remoteConfigRepository = resolver.Resolve<Shared::Repository::Ads::InterstitialConfigRepository>();
    _interstitialAdRepository = resolver.Resolve<Shared::Repository::Ads::InterstitialAdRepository>();
  }
  bool Peek(const std::string& placement) override;

 private:
  Shared::Repository::Ads::InterstitialConfigRepository* _remoteConfigRepository = nullptr;
  Shared::Repository::Ads::InterstitialAdRepository* _interstitialAdRepository = nullptr;
};

}  // namespace Service::Ads
