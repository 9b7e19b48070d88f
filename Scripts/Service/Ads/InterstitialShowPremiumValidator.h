// Interstitial show rule: no interstitial while a no-ads period runs.
#pragma once

#include <string>
#include <string_view>

#include "Scripts/Service/Ads/AdRuleReadings.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Service/Ads/Validator/IInterstitialShowValidator.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Service::Ads {

class InterstitialShowPremiumValidator final : public Shared::Service::Ads::Validator::IPlacementValidator,
                                               public Shared::Utilities::ISharedUtility,
                                               public Shared::Service::Ads::Validator::IInterstitialShowValidator,
                                               public Shared::Service::Ads::Validator::IInterstitialShowPeek {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.InterstitialShowPremiumValidator";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _repository = resolver.Resolve<Shared::Repository::Premium::PremiumEnableRepository>();
  }
  bool Validate(const std::string& placement) override { return Peek(placement); }
  bool Peek(const std::string&) override { return AdRuleReadings::NoPremium(*_repository); }

 private:
  Shared::Repository::Premium::PremiumEnableRepository* _repository = nullptr;
};

}  // namespace Service::Ads
