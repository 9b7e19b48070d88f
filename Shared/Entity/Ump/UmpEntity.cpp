#include "Shared/Entity/Ump/UmpEntity.h"

namespace Shared::Entity::Ump {

namespace {
template <class T>
void ReadIfPresent(const Engine::JsonValue& j, std::string_view key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    Engine::Json::Read(*it, out);
  } catch (const Engine::JsonError& e) {
    throw e.Under(key);
  }
}
}  // namespace

void to_json(Engine::JsonValue& j, const UmpEntity& e) {
  j = Engine::JsonValue::object();
  j["gdprApplies"] = e.GdprApplies;
  j["TCString"] = e.TcString;
  j["PurposeConsents"] = e.PurposeConsents;
  j["UsPrivacyString"] = e.UsPrivacyString;
  j["GdprApply"] = e.GdprApply();
}

void from_json(const Engine::JsonValue& j, UmpEntity& e) {
  if (!j.is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(j));
  ReadIfPresent(j, "gdprApplies", e.GdprApplies);
  ReadIfPresent(j, "TCString", e.TcString);
  ReadIfPresent(j, "PurposeConsents", e.PurposeConsents);
  ReadIfPresent(j, "UsPrivacyString", e.UsPrivacyString);
}

}  // namespace Shared::Entity::Ump
