/*
 * Converts the interstitial record to and from JSON by hand, since the close time travels as date
 * text. On reading, an absent or null member leaves its field as it was, while a member of the
 * wrong type throws.
 */
#include "Shared/Entity/Ads/InterstitialAdEntity.h"

#include "Shared/Utilities/DateTimeUtils.h"

namespace Shared::Entity::Ads {

using Utilities::DateTimeUtils;

void to_json(Engine::JsonValue& j, const InterstitialAdEntity& e) {
  j = Engine::JsonValue::object();
  j["close_time"] = DateTimeUtils::ToIso8601Local(e.CloseTime);
  j["capping_map"] = e.CappingMap;
}

void from_json(const Engine::JsonValue& j, InterstitialAdEntity& e) {
  if (!j.is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(j));
  if (auto it = j.find("close_time"); it != j.end() && !it->is_null()) {
    if (!it->is_string())
      throw Engine::JsonError("close_time", "expected a string, got " + Engine::Json::KindName(*it));
    auto closeTime = DateTimeUtils::ParseIso8601(it->get_ref<const std::string&>());
    if (!closeTime) throw Engine::JsonError("close_time", "'" + it->get<std::string>() + "' is no ISO 8601 date");
    // Assigned only once the parse has succeeded, so a bad date leaves CloseTime untouched.
    e.CloseTime = *closeTime;
  }
  if (auto it = j.find("capping_map"); it != j.end() && !it->is_null()) {
    try {
      Engine::Json::Read(*it, e.CappingMap);
    } catch (const Engine::JsonError& error) {
      // Rethrown with the key, so that the error names the member it arose in.
      throw error.Under("capping_map");
    }
  }
}

}  // namespace Shared::Entity::Ads
