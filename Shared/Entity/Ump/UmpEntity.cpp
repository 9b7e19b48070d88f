/*
 * Turns the consent snapshot into a JSON object and fills a snapshot back from one.
 */
#include "Shared/Entity/Ump/UmpEntity.h"

namespace Shared::Entity::Ump {

void to_json(Engine::JsonValue& j, const UmpEntity& e) {
  j = Engine::JsonValue::object();
  j["gdprApplies"] = e.GdprApplies;
  j["TCString"] = e.TcString;
  j["PurposeConsents"] = e.PurposeConsents;
  j["UsPrivacyString"] = e.UsPrivacyString;
  // Derived at write time: a GdprApplies of 1 gives true, 0 or any other number gives false.
  j["GdprApply"] = e.GdprApply();
}

void from_json(const Engine::JsonValue& j, UmpEntity& e) {
  // Anything but an object, JSON null included, throws before a field is touched.
  if (!j.is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(j));
  Engine::Json::ReadIfPresent(j, "gdprApplies", e.GdprApplies);
  Engine::Json::ReadIfPresent(j, "TCString", e.TcString);
  Engine::Json::ReadIfPresent(j, "PurposeConsents", e.PurposeConsents);
  Engine::Json::ReadIfPresent(j, "UsPrivacyString", e.UsPrivacyString);
}

}  // namespace Shared::Entity::Ump
