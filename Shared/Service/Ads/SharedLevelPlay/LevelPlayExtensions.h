// Conversions the ad mediation SDK's callers share: an impression as the ad-revenue event, the
// do-not-sell text of a US-privacy string and the SDK metadata pair set with a log line.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Sdk/Ads/IronSource.h"
#include "Shared/Service/Tracking/TrackingEvent/AdImpressionEvent.h"

namespace Shared::Service::Ads::SharedLevelPlay {

class LevelPlayExtensions {
 public:
  static constexpr std::string_view Tag = "LevelPlayExtensions";

  // The US-privacy strings the app writes and the SDK's "do_not_sell" value for each.
  static const std::map<std::string, std::string, std::less<>>& UsPrivacyStringDoNotSellMap();

  // The "ad_impression" event of an impression ("ironSource", "USD"; a missing revenue is 0, a
  // missing conversion value ""); none for no impression.
  static std::unique_ptr<Tracking::TrackingEvent::AdImpressionEvent> ToAdRevenueEvent(
      const std::optional<Sdk::Ads::IronSourceImpressionData>& impression);

  // "true" for "1YYN"; "false" for "1YNN" and for any other text.
  static std::string ToDoNotSellString(std::string_view usPrivacyString);
  static void setMetaDataWithLog(Sdk::Ads::IronSourceAgent& agent, std::string_view key, std::string_view value);
};

}  // namespace Shared::Service::Ads::SharedLevelPlay
