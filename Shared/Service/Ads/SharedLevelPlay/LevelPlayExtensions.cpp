/*
 * Translates between the app's values and the mediation SDK's: privacy text going in, impression
 * data coming out as a tracking event. The conversions keep no state apart from one constant
 * table, built on first use.
 */
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayExtensions.h"

#include "Shared/Entity/Ump/UmpEntity.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Ads::SharedLevelPlay {

// The two strings differ only in their third character, which marks the opt-out of sale in the
// US-privacy format. The std::less<> comparator lets find take a string_view without building a
// string.
const std::map<std::string, std::string, std::less<>>& LevelPlayExtensions::UsPrivacyStringDoNotSellMap() {
  using Entity::Ump::UsPrivacyValue;
  static const std::map<std::string, std::string, std::less<>> kMap = {
      {std::string(UsPrivacyValue::Const1YynOn), "true"},
      {std::string(UsPrivacyValue::Const1YnnOff), "false"},
  };
  return kMap;
}

// The caller owns the returned event and has to check it for null.
std::unique_ptr<Tracking::TrackingEvent::AdImpressionEvent> LevelPlayExtensions::ToAdRevenueEvent(
    const std::optional<Sdk::Ads::IronSourceImpressionData>& impression) {
  if (!impression) return nullptr;
  const Sdk::Ads::IronSourceImpressionData& i = *impression;
  auto e = std::make_unique<Tracking::TrackingEvent::AdImpressionEvent>("ironSource", i.adNetwork, i.instanceName,
                                                                        i.adUnit, "USD", i.revenue.value_or(0.0));
  e->SetCountry(i.country);
  // The mediation ad unit id is stored twice, here as the ad unit id and below under its own name;
  // the instance name likewise goes to both the constructor and a setter.
  e->SetAdUnitId(i.mediationAdUnitId);
  e->SetPlacement(i.placement);
  e->SetAuctionId(i.auctionId);
  e->SetCreativeId(i.creativeId);
  e->SetMediationAdUnitName(i.mediationAdUnitName);
  e->SetMediationAdUnitId(i.mediationAdUnitId);
  e->SetAb(i.ab);
  e->SetSegmentName(i.segmentName);
  e->SetInstanceName(i.instanceName);
  e->SetInstanceId(i.instanceId);
  e->SetPrecision(i.precision);
  e->SetEncryptedCpm(i.encryptedCPM);
  e->SetConversionValue(i.conversionValue ? std::to_string(*i.conversionValue) : std::string());
  return e;
}

// An unknown or empty text is no error: it falls back to "false", the same answer as an explicit
// "1YNN".
std::string LevelPlayExtensions::ToDoNotSellString(std::string_view usPrivacyString) {
  const auto& map = UsPrivacyStringDoNotSellMap();
  auto it = map.find(usPrivacyString);
  return it == map.end() ? "false" : it->second;
}

void LevelPlayExtensions::setMetaDataWithLog(Sdk::Ads::IronSourceAgent& agent, std::string_view key,
                                             std::string_view value) {
  // The pair is logged in full before it is set, so the value appears in the log as plain text.
  SHARED_LOG_JSON_TAGGED(Tag, "setMetaData", "key", std::string(key), "value", std::string(value));
  agent.setMetaData(key, value);
}

}  // namespace Shared::Service::Ads::SharedLevelPlay
