#include "Scripts/Service/Ads/InterstitialShowPlacementSpaceValidator.h"

#include <limits>

#include "Scripts/Service/Ads/AdRuleReadings.h"

namespace Service::Ads {

namespace {
// The count after one more request; it stops at the largest int rather than overflow.
int Next(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }
}  // namespace

bool InterstitialShowPlacementSpaceValidator::Validate(const std::string& placement) {
  if (!_placements.contains(placement)) return false;
  _levelCount = Next(_levelCount);
  if (_levelCount < AdRuleReadings::Interstitial(*_remoteConfigRepository).LevelSpace()) return false;
  _levelCount = 0;
  return true;
}

bool InterstitialShowPlacementSpaceValidator::Peek(const std::string& placement) {
  return _placements.contains(placement) &&
         Next(_levelCount) >= AdRuleReadings::Interstitial(*_remoteConfigRepository).LevelSpace();
}

}  // namespace Service::Ads
