// Banner rule: no banner while a no-ads period runs.
#pragma once

#include <string_view>

#include "Scripts/Service/Ads/AdRuleReadings.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Service/Ads/Validator/IBannerValidator.h"

namespace Service::Ads {

// Turns the stored premium flag into a banner permission: Validate returns the flag's negation.
// Inject has to come first, because Validate dereferences the repository pointer unchecked.
class BannerValidator final : public Shared::Service::Ads::Validator::IBannerValidator,
                              public virtual Shared::Core::Validator::IValidator<> {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.BannerValidator";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _premiumEnableRepository = resolver.Resolve<Shared::Repository::Premium::PremiumEnableRepository>();
  }
  // The flag is read anew each time, so a change to it counts at the next check.
  bool Validate() override { return AdRuleReadings::NoPremium(*_premiumEnableRepository); }

 private:
  Shared::Repository::Premium::PremiumEnableRepository* _premiumEnableRepository = nullptr;
};

}  // namespace Service::Ads
