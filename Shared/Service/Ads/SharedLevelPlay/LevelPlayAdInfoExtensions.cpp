/*
 * Reads single values out of an optional ad info, so that callers need no check of their own
 * before asking. An absent info comes back as zero, as no value or as the text "null", depending
 * on the reading.
 */
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdInfoExtensions.h"

#include "Platform/Engine/Json.h"

namespace Shared::Service::Ads::SharedLevelPlay {

double LevelPlayAdInfoExtensions::FixedRevenue(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo) {
  return adInfo ? adInfo->Revenue.value_or(0.0) : 0.0;
}

std::string LevelPlayAdInfoExtensions::DebugLessField(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo) {
  if (!adInfo) return "null";
  Engine::JsonValue j = Engine::JsonValue::object();
  j["InstanceId"] = adInfo->InstanceId;
  j["AdNetwork"] = adInfo->AdNetwork;
  // A missing revenue stays null in this text, whereas FixedRevenue turns it into 0, so the log
  // can tell the two apart.
  j["Revenue"] = adInfo->Revenue ? Engine::JsonValue(*adInfo->Revenue) : Engine::JsonValue(nullptr);
  j["adSize"] = adInfo->AdSize;
  return Engine::Json::Dump(j);
}

std::optional<std::string> LevelPlayAdInfoExtensions::AdUnitName(
    const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo) {
  if (!adInfo) return std::nullopt;
  return adInfo->AdUnitName;
}

std::optional<std::string> LevelPlayAdInfoExtensions::AdUnitId(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo) {
  if (!adInfo) return std::nullopt;
  return adInfo->AdUnitId;
}

}  // namespace Shared::Service::Ads::SharedLevelPlay
