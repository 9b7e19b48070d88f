/*
 * Converts the decoration map between int ids and JSON member names, and builds the client default
 * from a text resource. Reading is strict and reports a bad member by throwing, while the default
 * logs a missing or invalid resource and still returns a usable rule.
 */
#include "Shared/RemoteConfig/DecorationConfig.h"

#include <charconv>
#include <optional>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Shared::RemoteConfig {

void to_json(Engine::JsonValue& j, const DecorationDataMap& map) {
  j = Engine::JsonValue::object();
  for (const auto& [id, data] : map) j[std::to_string(id)] = Engine::Json::To(data);
}

void from_json(const Engine::JsonValue& j, DecorationDataMap& map) {
  if (!j.is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(j));
  // Filled aside and moved into map only at the end, so a bad member leaves the caller's map as it
  // was.
  DecorationDataMap read;
  for (const auto& [member, value] : j.items()) {
    int id = 0;
    const char* end = member.data() + member.size();
    auto [stop, error] = std::from_chars(member.data(), end, id);
    // The whole name has to be used up: "12" gives 12, "12a" stops before the end, and "+5", " 5"
    // or a number too large for an int sets error.
    if (error != std::errc() || stop != end || member.empty())
      throw Engine::JsonError(member, "the member name is not an int");
    DecorationData data;
    try {
      Engine::Json::Read(value, data);
    } catch (const Engine::JsonError& e) {
      // Rethrown with the member name added, so that the error tells which decoration failed.
      throw e.Under(member);
    }
    read.Set(id, std::move(data));
  }
  map = std::move(read);
}

DecorationConfig DecorationConfig::NewClientDefault() {
  DecorationConfig config;
  // Set before the resource is loaded, so the early return for a missing resource carries these
  // two values too.
  config.Unlock = 1;
  config.FirstLevel = 2;
  std::optional<std::string> text = Engine::Resources::LoadText("Jsons/decorConfig");
  if (!text) {
    Engine::Log::Error("DecorationConfig->NewClientDefault: the resource Jsons/decorConfig is missing");
    return config;
  }
  try {
    Engine::Json::Populate(*text, config.DictDecorConfig);
  } catch (const Engine::JsonError& e) {
    Engine::Log::Error(std::string("DecorationConfig->NewClientDefault: Jsons/decorConfig is not valid: ") + e.what());
    // Drops whatever the map may hold after a failed read, so the default never carries part of
    // the list.
    config.DictDecorConfig.Clear();
  }
  return config;
}

}  // namespace Shared::RemoteConfig
