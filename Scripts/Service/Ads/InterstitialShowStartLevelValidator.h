// Interstitial show rule: interstitials show from the remote start level on
// ("is_first_show_level").
#pragma once

#include <string>
#include <string_view>

#include "Scripts/Service/Ads/AdRuleReadings.h"
#include "Shared/Core/IoC/Container.h"

namespace Service::Ads {

// Checks the stored level against the remote interstitial record through Peek, which the base's
// Validate also calls. Neither changes anything, so repeated questions are harmless. Inject must
// fill both pointers before the first one.
class InterstitialShowStartLevelValidator final : public StatelessShowRule {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.InterstitialShowStartLevelValidator";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _levelRepository = resolver.Resolve<Shared::Repository::Level::LevelRepository>();
    _configRepository = resolver.Resolve<Shared::Repository::Ads::InterstitialConfigRepository>();
  }
  // The placement plays no part. With a start level of 3, level 2 is refused and 3 passes; without
  // a record the threshold is 0.
  bool Peek(const std::string&) override {
    return AdRuleReadings::StartLevelReached(*_levelRepository,
                                             AdRuleReadings::Interstitial(*_configRepository).EnableAfterLevel());
  }

 private:
  Shared::Repository::Level::LevelRepository* _levelRepository = nullptr;
  Shared::Repository::Ads::InterstitialConfigRepository* _configRepository = nullptr;
};

}  // namespace Service::Ads
