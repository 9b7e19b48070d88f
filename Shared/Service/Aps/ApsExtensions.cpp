/*
 * Reduces the two places a slot id can come from, the app configuration and a remote ad unit, to
 * one pair of optional texts, and lets a shared helper per format decide whether a record results.
 * Banners take one slot of the pair by device, interstitials keep both. No state is held here; the
 * device type is asked again on every banner call. The response text at the end is independent of
 * the slot records.
 */
#include "Shared/Service/Aps/ApsExtensions.h"

#include "Platform/Engine/Json.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::Aps {

using Entity::Ads::ApsBannerConfig;
using Entity::Ads::ApsInterstitialConfig;

namespace {
bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

std::optional<ApsInterstitialConfig> InterstitialOrNull(const std::optional<std::string>& staticSlot,
                                                        const std::optional<std::string>& videoSlot) {
  // One filled slot is enough: a static slot "a" without a video slot gives a record of "a" and
  // the empty text, so one side of a record can be empty.
  if (IsEmpty(staticSlot) && IsEmpty(videoSlot)) return std::nullopt;
  return ApsInterstitialConfig(staticSlot.value_or(""), videoSlot.value_or(""));
}
}  // namespace

std::optional<ApsBannerConfig> ApsExtensions::ToApsBannerConfigOrNull(const std::optional<std::string>& tablet,
                                                                      const std::optional<std::string>& phone) {
  // There is no fallback to the other size: a tablet with only the phone slot set gets none.
  if (Utilities::SharedUtilities::IsTabletDevice())
    return IsEmpty(tablet) ? std::nullopt : std::optional(ApsBannerConfig::NewTabletInstance(*tablet));
  return IsEmpty(phone) ? std::nullopt : std::optional(ApsBannerConfig::NewPhoneInstance(*phone));
}

std::optional<ApsBannerConfig> ApsExtensions::ToApsBannerConfig(const Entity::Config::IConfig& config) {
  return ToApsBannerConfigOrNull(config.ApsBanner_728x90(), config.ApsBanner_320x50());
}

std::optional<ApsBannerConfig> ApsExtensions::ToApsBannerConfig(
    const Entity::Ads::MultipleBannerAdsConfig::AdUnit& adUnit) {
  return ToApsBannerConfigOrNull(adUnit.ApsIdTablet, adUnit.ApsIdPhone);
}

std::optional<ApsInterstitialConfig> ApsExtensions::ToApsInterstitialConfig(const Entity::Config::IConfig& config) {
  return InterstitialOrNull(config.ApsInterstitialImage(), config.ApsInterstitialVideo());
}

std::optional<ApsInterstitialConfig> ApsExtensions::ToApsInterstitialConfig(
    const Entity::Ads::MultipleInterstitialAdsConfig::AdUnit& adUnit) {
  return InterstitialOrNull(adUnit.ApsIdStatic, adUnit.ApsIdVideo);
}

std::string ApsExtensions::ToInfoString(const Sdk::Aps::AdResponse& adResponse) {
  Engine::JsonValue j = Engine::JsonValue::object();
  j["pricePoint"] = adResponse.GetPricePoint();
  j["width"] = adResponse.GetWidth();
  j["height"] = adResponse.GetHeight();
  j["bidInfo"] = adResponse.GetBidInfo();
  return Engine::Json::Dump(j);
}

}  // namespace Shared::Service::Aps
