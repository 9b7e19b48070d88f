/*
 * Plays the mediation SDK from a script. Ad objects hand their AdState to Load or Show, which look
 * up the unit's entry and queue callbacks through OnAd by frame offset. A load's callback updates
 * the loaded flag and the info before it invokes its event, and a display also raises the
 * impression event. The Raise methods skip the queue: they find ad objects by unit id in a list of
 * weak references and invoke the event at once.
 */
#include "Platform/Sdk/Ads/StandIn.h"

#include <algorithm>
#include <utility>

namespace Sdk::Ads {

void StandIn::Reset() {
  ResetModule();
  // Ad objects made earlier are no longer reached by the Raise methods, but they keep their own
  // state and can still load and show.
  _ads.clear();
  IronSource::Agent().Reset();
}

AdUnitScript StandIn::UnitScript(const std::string& adUnitId) const {
  // The first entry with the id wins; later duplicates are ignored.
  for (const AdUnitScript& unit : _script.units)
    if (unit.adUnitId == adUnitId) return unit;
  AdUnitScript unit;
  unit.adUnitId = adUnitId;
  return unit;
}

LevelPlayAdInfo StandIn::InfoFor(const Detail::AdState& ad, const AdUnitScript& unit) const {
  LevelPlayAdInfo info;
  info.AdUnitId = ad.adUnitId;
  info.AdUnitName = ad.adUnitId;
  info.AdFormat = ad.format;
  info.AdNetwork = unit.load.adNetwork;
  info.InstanceName = unit.load.adNetwork;
  info.InstanceId = "0";
  info.Revenue = unit.load.revenue;
  info.Precision = "BID";
  return info;
}

std::shared_ptr<Detail::AdState> StandIn::NewAd(std::string_view adUnitId, std::string format) {
  auto ad = std::make_shared<Detail::AdState>();
  ad->adUnitId = adUnitId;
  ad->format = std::move(format);
  // The list holds weak references, so the ad object and its pending callbacks decide how long a
  // state lives. Expired entries are dropped here to keep the list from growing.
  std::erase_if(_ads, [](const std::weak_ptr<Detail::AdState>& w) { return w.expired(); });
  _ads.push_back(ad);
  return ad;
}

void StandIn::Load(const std::shared_ptr<Detail::AdState>& ad) {
  const AdUnitScript unit = UnitScript(ad->adUnitId);
  // Returns before the flag is cleared, so an ad that was already loaded stays loaded.
  if (unit.load.outcome == LoadOutcome::NoAnswer) return;
  ad->loaded = false;
  // The callback keeps its own copy of the entry, so later script changes don't affect a load
  // under way.
  OnAd(ad, unit.load, [this, unit](Detail::AdState& a) {
    switch (unit.load.outcome) {
      case LoadOutcome::Loaded:
        a.loaded = true;
        a.info = InfoFor(a, unit);
        a.OnAdLoaded.Invoke(a.info);
        // The OnAdLoaded handler may have destroyed the ad, hence the second look at alive.
        if (a.alive && a.displayOnLoad) Displayed(a, std::nullopt);
        break;
      case LoadOutcome::LoadedWithoutInfo:
        a.loaded = true;
        a.info.reset();
        a.OnAdLoaded.Invoke(std::nullopt);
        break;
      case LoadOutcome::Failed:
        a.info.reset();
        a.OnAdLoadFailed.Invoke(LevelPlayAdError{a.adUnitId, unit.load.errorCode, unit.load.errorMessage});
        break;
      case LoadOutcome::NoAnswer:
        break;
    }
  });
}

void StandIn::Displayed(Detail::AdState& ad, const std::optional<std::string>& placement) {
  // A copy, so the placement goes out with this display but isn't kept in the ad's info.
  std::optional<LevelPlayAdInfo> info = ad.info;
  if (info && placement) info->PlacementName = *placement;
  ad.OnAdDisplayed.Invoke(info);
  // A handler that destroys the ad also stops its impression.
  if (!ad.alive) return;
  IronSourceImpressionData impression;
  impression.adUnit = ad.format;
  impression.adFormat = ad.format;
  impression.mediationAdUnitId = ad.adUnitId;
  impression.mediationAdUnitName = ad.adUnitId;
  impression.placement = placement.value_or("");
  // Without info the impression is still raised, with an empty network and no revenue.
  if (info) {
    impression.adNetwork = info->AdNetwork;
    impression.instanceName = info->InstanceName;
    impression.instanceId = info->InstanceId;
    impression.revenue = info->Revenue;
    impression.precision = info->Precision;
  }
  _onImpression.Invoke(impression);
}

void StandIn::Show(const std::shared_ptr<Detail::AdState>& ad, const std::optional<std::string>& placement) {
  const AdUnitScript unit = UnitScript(ad->adUnitId);
  const ShowAnswer& show = unit.show;
  const bool wasLoaded = ad->loaded;
  ad->loaded = false;  // a shown ad must load again before it is ready
  auto withPlacement = [placement](std::optional<LevelPlayAdInfo> info) {
    if (info && placement) info->PlacementName = *placement;
    return info;
  };
  // Showing an ad that isn't loaded fails even when the script says Completed, with the script's
  // error, 510 by default. A negative displayedFrames counts as 0 here, so the failure is still
  // delivered.
  if (show.outcome == ShowOutcome::DisplayFailed || !wasLoaded) {
    LevelPlayAdDisplayInfoError failure{withPlacement(ad->info),
                                        LevelPlayAdError{ad->adUnitId, show.errorCode, show.errorMessage}};
    OnAd(ad, Delivery{std::max(show.displayedFrames, 0)},
         [failure](Detail::AdState& a) { a.OnAdDisplayFailed.Invoke(failure); });
    return;
  }
  // Each step in its own frame slot, in the order displayed, rewarded, closed within one frame.
  if (show.displayedFrames >= 0)
    OnAd(ad, Delivery{show.displayedFrames}, [this, placement](Detail::AdState& a) { Displayed(a, placement); });
  // Follows displayed in the queue, so with the default offsets of 1 and 1 the reward comes second
  // in the same frame.
  if (show.rewardedFrames >= 0 && ad->format == "rewarded")
    OnAd(ad, Delivery{show.rewardedFrames}, [withPlacement](Detail::AdState& a) {
      a.OnAdRewarded.Invoke(withPlacement(a.info), LevelPlayReward{"reward", 1});
    });
  if (show.closedFrames >= 0)
    OnAd(ad, Delivery{show.closedFrames},
         [withPlacement](Detail::AdState& a) { a.OnAdClosed.Invoke(withPlacement(a.info)); });
}

template <class F>
void StandIn::ForEachLive(const std::string& adUnitId, F fn) {
  // Strong references are gathered first because a handler may create an ad, which changes _ads,
  // or destroy one, which the second alive check catches.
  std::vector<std::shared_ptr<Detail::AdState>> live;
  for (const auto& w : _ads)
    if (auto ad = w.lock(); ad && ad->alive && ad->adUnitId == adUnitId) live.push_back(std::move(ad));
  for (const auto& ad : live)
    if (ad->alive) fn(*ad);
}

void StandIn::RaiseClicked(const std::string& adUnitId) {
  ForEachLive(adUnitId, [](Detail::AdState& a) { a.OnAdClicked.Invoke(a.info); });
}

void StandIn::RaiseLoadFailed(const std::string& adUnitId, const std::optional<LevelPlayAdError>& error) {
  ForEachLive(adUnitId, [&error](Detail::AdState& a) {
    // Cleared before the event, so a handler that asks IsAdReady gets false.
    a.loaded = false;
    a.info.reset();
    a.OnAdLoadFailed.Invoke(error);
  });
}

void StandIn::RaiseInfoChanged(const std::string& adUnitId, const LevelPlayAdInfo& info) {
  ForEachLive(adUnitId, [&info](Detail::AdState& a) {
    // Stored as well as sent, so later clicks, displays and closes carry the new info.
    a.info = info;
    a.OnAdInfoChanged.Invoke(a.info);
  });
}

void StandIn::RaiseClosed(const std::string& adUnitId) {
  ForEachLive(adUnitId, [](Detail::AdState& a) { a.OnAdClosed.Invoke(a.info); });
}

void StandIn::RaiseRewarded(const std::string& adUnitId) {
  // Unlike Show, this doesn't check the format or whether the ad was shown.
  ForEachLive(adUnitId, [](Detail::AdState& a) { a.OnAdRewarded.Invoke(a.info, LevelPlayReward{"reward", 1}); });
}

void StandIn::RaiseImpression(const std::optional<IronSourceImpressionData>& impression) {
  _onImpression.Invoke(impression);
}

}  // namespace Sdk::Ads
