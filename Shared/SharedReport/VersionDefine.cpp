/*
 * Reads the "versions" text into SDK records keyed by id. Load fetches the text and FromJson
 * checks its shape; any error throws, so a caller never gets a half-filled table.
 */
#include "Shared/SharedReport/VersionDefine.h"

#include <optional>
#include <stdexcept>

#include "Platform/Engine/Resources.h"

namespace Shared::SharedReport {

VersionDefine VersionDefine::FromJson(std::string_view text) {
  std::optional<Engine::JsonValue> json = Engine::Json::Parse(text);
  if (!json) throw Engine::JsonError("malformed JSON");
  if (!json->is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(*json));
  VersionDefine define;
  for (const auto& [id, entry] : json->items()) {
    SdkVersion version;
    try {
      Engine::Json::Read(entry, version);
    } catch (const Engine::JsonError& e) {
      // One bad record fails the whole read; the id is attached so that the error tells which
      // record it was.
      throw e.Under(id);
    }
    // The key is the property name in the JSON object. The record's own "id" field is not compared
    // with it.
    define.Versions.Set(id, std::move(version));
  }
  return define;
}

VersionDefine VersionDefine::Load() {
  std::optional<std::string> text = Engine::Resources::LoadText(kResourcePath);
  if (!text) throw std::runtime_error("VersionDefine: the text resource \"versions\" is missing");
  return FromJson(*text);
}

}  // namespace Shared::SharedReport
