// Interstitial show rule: no interstitial while a no-ads period runs.
#pragma once

#include <string>
#include <string_view>

#include "Scripts/Service/Ads/AdRuleReadings.h"
#include "Shared/Core/IoC/Container.h"

namespace Service::Ads {

// Supplies only Peek; the inherited final Validate forwards to it, so asking and peeking agree.
// Inject must run before either, as the repository pointer starts null and is dereferenced
// unchecked.
class InterstitialShowPremiumValidator final : public StatelessShowRule {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.InterstitialShowPremiumValidator";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _repository = resolver.Resolve<Shared::Repository::Premium::PremiumEnableRepository>();
  }
  // The placement is ignored: the flag applies to all alike.
  bool Peek(const std::string&) override { return AdRuleReadings::NoPremium(*_repository); }

 private:
  Shared::Repository::Premium::PremiumEnableRepository* _repository = nullptr;
};

}  // namespace Service::Ads
