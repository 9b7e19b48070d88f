// What the ad-format tests share: a facade that only says whether the SDK has started (and counts
// the askings), and the mediation stand-in's script entry and call count of a unit.
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Platform/Sdk/Ads/StandIn.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Ads/IAdService.h"

namespace AdsTesting {

class StartedAdService final : public Shared::Service::Ads::IAdService {
 public:
  static constexpr std::string_view kFullName = "Test.StartedAdService";
  bool started = true;
  mutable int asked = 0;

  bool IsInitialized() const override {
    ++asked;
    return started;
  }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override {
    auto done = std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
    done->Success();
    return done;
  }
  Shared::Service::Ads::IBannerAd& BannerAd() override { throw std::logic_error("unused"); }
  Shared::Service::Ads::IInterstitialAd& InterstitialAd() override { throw std::logic_error("unused"); }
  Shared::Service::Ads::IRewardAd& RewardAd() override { throw std::logic_error("unused"); }
  void LaunchTestSuite() override {}
};

// The unit's entry of the stand-in's script, added when it has none.
inline Sdk::Ads::AdUnitScript& UnitScript(const std::string& unit) {
  auto& units = Sdk::Ads::StandIn::Current().script().units;
  auto it = std::find_if(units.begin(), units.end(), [&](const auto& u) { return u.adUnitId == unit; });
  if (it != units.end()) return *it;
  units.push_back({});
  units.back().adUnitId = unit;
  return units.back();
}

// How many of the stand-in's recorded calls start with `prefix`.
inline long CallCount(const std::string& prefix) {
  const auto& calls = Sdk::Ads::StandIn::Current().calls();
  return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); });
}

}  // namespace AdsTesting
