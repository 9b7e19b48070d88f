/*
 * Measures the seconds since the stored close time and compares them with the remote interval.
 */
#include "Scripts/Service/Ads/InterstitialShowIntervalValidator.h"

#include <chrono>

#include "Platform/Engine/Clock.h"

namespace Service::Ads {

bool InterstitialShowIntervalValidator::Peek(const std::string&) {
  const auto entity = _interstitialAdRepository->Get();
  if (!entity) return true;
  const double seconds = std::chrono::duration<double>(Engine::Clock::LocalNow() - entity->CloseTime).count();
  // With an interval of 30, 29.5 seconds refuses and exactly 30 passes.
  return seconds >= static_cast<double>(AdRuleReadings::Interstitial(*_remoteConfigRepository).IntervalSeconds());
}

}  // namespace Service::Ads
