/*
 * Turns a text resource into parsed JSON for the repository templates, whose Load leaves the
 * record unloaded on an empty result, so the next Get tries again.
 */
#include "Shared/Core/Repository/JsonResourceRepository.h"

namespace Shared::Core::Repository::Detail {

std::optional<Engine::JsonValue> LoadJsonResource(std::string_view tag, const std::string& filePath) {
  std::optional<std::string> text = Engine::Resources::LoadText(filePath);
  if (!text || text->empty()) return std::nullopt;
  std::optional<Engine::JsonValue> json = Engine::Json::Parse(*text);
  if (!json) Engine::Log::Error(std::string(tag) + "->Load: " + filePath + " is not valid JSON");
  return json;
}

}  // namespace Shared::Core::Repository::Detail
