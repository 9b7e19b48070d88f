#include "Platform/Sdk/CallLog.h"

namespace Sdk {

Engine::JsonValue ToJson(const TextMap& map) {
  Engine::JsonValue j = Engine::JsonValue::object();
  for (const auto& [key, value] : map) j[key] = value;
  return j;
}

Engine::JsonValue ToJson(const OptionalTextMap& map) {
  Engine::JsonValue j = Engine::JsonValue::object();
  for (const auto& [key, value] : map) j[key] = value ? Engine::JsonValue(*value) : Engine::JsonValue(nullptr);
  return j;
}

}  // namespace Sdk
