// What the game's ad rules read, read the same way by every rule: the premium flag, the stored
// level against a configured start level, and the thresholds of remote rule records that may be
// missing entirely (a missing record reads as 0).
#pragma once

#include <string>

#include "Shared/Entity/Ads/RuleConfigs.h"
#include "Shared/Repository/Ads/BannerConfigRepository.h"
#include "Shared/Repository/Ads/InterstitialConfigRepository.h"
#include "Shared/Repository/Level/LevelRepository.h"
#include "Shared/Repository/Premium/PremiumEnableRepository.h"
#include "Shared/Service/Ads/Validator/IInterstitialShowValidator.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Service::Ads {

class AdRuleReadings {
 public:
  // True while no no-ads period runs.
  static bool NoPremium(const Shared::Repository::Premium::PremiumEnableRepository& repository) {
    return !repository.Get();
  }
  // The stored level has reached the start level (equality passes).
  static bool StartLevelReached(const Shared::Repository::Level::LevelRepository& levels, int startLevel) {
    return levels.Get() >= startLevel;
  }
  // The remote interstitial rules; a default record (all 0) when there is none.
  static Shared::Entity::Ads::InterstitialConfig Interstitial(
      Shared::Repository::Ads::InterstitialConfigRepository& repository) {
    auto config = repository.Get();
    return config ? *config : Shared::Entity::Ads::InterstitialConfig();
  }
  static Shared::Entity::Ads::BannerConfig Banner(Shared::Repository::Ads::BannerConfigRepository& repository) {
    auto config = repository.Get();
    return config ? *config : Shared::Entity::Ads::BannerConfig();
  }
};

// An interstitial show rule that keeps no state: its show answer is its peek.
class StatelessShowRule : public Shared::Service::Ads::Validator::IPlacementValidator,
                          public Shared::Utilities::ISharedUtility,
                          public Shared::Service::Ads::Validator::IInterstitialShowValidator,
                          public Shared::Service::Ads::Validator::IInterstitialShowPeek {
 public:
  bool Validate(const std::string& placement) final { return Peek(placement); }
};

}  // namespace Service::Ads
