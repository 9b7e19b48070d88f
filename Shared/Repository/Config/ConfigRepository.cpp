/*
 * Loads the configuration resource, reduces each key's per-platform object to one value, and
 * builds and caches the shared configuration object.
 */
#include "Shared/Repository/Config/ConfigRepository.h"

#include <stdexcept>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Resources.h"

namespace Shared::Repository::Config {

std::shared_ptr<Entity::Config::Config> ConfigRepository::Get() {
  if (_config) return _config;
  std::optional<std::string> text = Engine::Resources::LoadText("Config/Config");
  if (!text || text->empty()) throw std::runtime_error("ConfigRepository->Initialize: ERROR: string.IsNullOrEmpty(str)");
  Engine::JsonValue all = Engine::JsonValue::parse(*text);
  if (!all.is_object()) throw std::runtime_error("ConfigRepository->Initialize: ERROR: the configuration is not a JSON object");
  Engine::JsonValue filtered = Engine::JsonValue::object();
  for (const auto& [key, platforms] : all.items()) {
    if (!platforms.is_object()) continue;
    auto it = platforms.find(std::string(Platform));
    // With Platform "android", {"a": {"android": 1, "ios": 2}} becomes {"a": 1}. A key with no
    // entry for the platform is left out.
    if (it != platforms.end()) filtered[key] = *it;
  }
  // Set only once all the steps above have succeeded, so a call that throws caches nothing and the
  // next call reads the resource again.
  _config = Entity::Config::Config::FromJson(filtered);
  return _config;
}

}  // namespace Shared::Repository::Config
