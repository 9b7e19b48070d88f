// Interstitial show rule: at most one interstitial in every "is_show_after_level" counted
// requests of the four game placements. The counter lives in memory and starts at 1000, so the
// first counted request of a run passes; each counted request adds 1, a pass resets it to 0.
// Other placements are refused and not counted. A peek answers the same without counting.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Ads/InterstitialConfigRepository.h"
#include "Shared/Service/Ads/Validator/IInterstitialShowValidator.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Service::Ads {

class InterstitialShowPlacementSpaceValidator final
    : public Shared::Service::Ads::Validator::IPlacementValidator,
      public Shared::Utilities::ISharedUtility,
      public Shared::Service::Ads::Validator::IInterstitialShowValidator,
      public Shared::Service::Ads::Validator::IInterstitialShowPeek {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.InterstitialShowPlacementSpaceValidator";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _remoteConfigRepository = resolver.Resolve<Shared::Repository::Ads::InterstitialConfigRepository>();
  }
  bool Validate(const std::string& placement) override;
  bool Peek(const std::string& placement) override;

  int levelCount() const { return _levelCount; }

 private:
  const std::set<std::string, std::less<>> _placements = {"half_time", "pre_play", "game_end", "game_end_continue"};
  int _levelCount = 1000;
  Shared::Repository::Ads::InterstitialConfigRepository* _remoteConfigRepository = nullptr;
};

}  // namespace Service::Ads
