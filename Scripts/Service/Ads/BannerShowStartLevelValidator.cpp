/*
 * Compares the stored level with the banner record's start level, reading both repositories on
 * each call.
 */
#include "Scripts/Service/Ads/BannerShowStartLevelValidator.h"

#include "Scripts/Service/Ads/AdRuleReadings.h"

namespace Service::Ads {

void BannerShowStartLevelValidator::Inject(Shared::Core::IoC::Resolver& resolver) {
  _levelRepository = resolver.Resolve<Shared::Repository::Level::LevelRepository>();
  _configRepository = resolver.Resolve<Shared::Repository::Ads::BannerConfigRepository>();
}

bool BannerShowStartLevelValidator::Validate() {
  // With a start level of 5, level 4 is refused and 5 passes; a missing record gives 0.
  return AdRuleReadings::StartLevelReached(*_levelRepository,
                                           AdRuleReadings::Banner(*_configRepository).EnableAfterLevel());
}

}  // namespace Service::Ads
