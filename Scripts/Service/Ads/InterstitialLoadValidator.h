// Interstitial load rule: no load while a no-ads period runs. It belongs to no chain and nothing
// asks it.
#pragma once

#include <string_view>

#include "Scripts/Service/Ads/AdRuleReadings.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Validator/IValidator.h"

namespace Service::Ads {

class InterstitialLoadValidator final : public Shared::Core::Validator::IValidator<> {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.InterstitialLoadValidator";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _repository = resolver.Resolve<Shared::Repository::Premium::PremiumEnableRepository>();
  }
  bool Validate() override { return AdRuleReadings::NoPremium(*_repository); }

 private:
  Shared::Repository::Premium::PremiumEnableRepository* _repository = nullptr;
};

}  // namespace Service::Ads
