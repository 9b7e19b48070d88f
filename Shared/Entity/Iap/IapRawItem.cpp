/*
 * Builds an item map from a JSON object, one record at a time.
 */
#include "Shared/Entity/Iap/IapRawItem.h"

namespace Shared::Entity::Iap {

void from_json(const Engine::JsonValue& j, IapRawItemMap& items) {
  if (!j.is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(j));
  IapRawItemMap read;
  for (const auto& [member, value] : j.items()) {
    IapRawItem item;
    try {
      Engine::Json::Read(value, item);
    } catch (const Engine::JsonError& e) {
      throw e.Under(member);
    }
    read.Set(member, std::move(item));
  }
  // Reached only once every record has been read, so a throw leaves the caller's map untouched.
  items = std::move(read);
}

}  // namespace Shared::Entity::Iap
