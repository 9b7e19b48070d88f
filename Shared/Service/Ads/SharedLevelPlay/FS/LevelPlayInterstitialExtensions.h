// Steps the interstitial service can take over all its units at once: destroying them when the
// units are rebuilt, and rebuilding, loading, showing the best one and reading their revenues,
// which nothing in the app asks for.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Service/Ads/IAdPlacement.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

class LevelPlayInterstitialAdWrapper;

class LevelPlayInterstitialExtensions {
 public:
  using Wrappers = std::vector<std::unique_ptr<LevelPlayInterstitialAdWrapper>>;
  static constexpr std::string_view Tag = "Extensions";

  // DestroyAd, Create and LoadAd on every unit in list order.
  static void DestroyAd(Wrappers& wrappers);
  static void Recreate(Wrappers& wrappers);
  static void LoadAd(Wrappers& wrappers);
  // Shows the unit with the highest revenue among those with an ad info, starting from the first
  // unit whether it has one or not; ties keep the earlier. None for an empty list.
  static std::shared_ptr<Core::Async::IAsyncOperation<>> ShowAd(Wrappers& wrappers, const IAdPlacement& placement);
  // Each unit's id to its ad's revenue as invariant text, or "null" without an ad.
  static Utils::OrderedMap<std::string, std::string> ToRevenueMap(const Wrappers& wrappers);
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
