/*
 * Numbers calls across all logs of the process and turns ordered text maps into JSON objects.
 */
#include "Platform/Sdk/CallLog.h"

#include <atomic>

namespace Sdk {

std::uint64_t CallLog::NextOrder() {
  static std::atomic<std::uint64_t> next{0};
  // The first call gets 1; the atomic keeps numbers distinct across threads.
  return ++next;
}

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
