#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"

#include <map>

#include "Platform/Engine/Log.h"

namespace Shared::Service::FirebaseRemoteConfig {

namespace {
std::map<std::string, FirebaseRemoteConfigRegistry::Repository*, std::less<>>& Table() {
  static std::map<std::string, FirebaseRemoteConfigRegistry::Repository*, std::less<>> table;
  return table;
}
}  // namespace

void FirebaseRemoteConfigRegistry::Register(Repository* repository) {
  if (repository) Table()[repository->Name()] = repository;
}

void FirebaseRemoteConfigRegistry::OnValueChanged(std::string_view key) {
  Repository* repository = Find(key);
  if (!repository) {
    Engine::Log::Warning("FirebaseRemoteConfigRegistry->OnValueChanged: no repository for key " + std::string(key));
    return;
  }
  if (const auto& callback = repository->OnValueChangedEvent()) callback();
}

FirebaseRemoteConfigRegistry::Repository* FirebaseRemoteConfigRegistry::Find(std::string_view key) {
  auto& table = Table();
  auto it = table.find(key);
  return it == table.end() ? nullptr : it->second;
}

std::size_t FirebaseRemoteConfigRegistry::Count() { return Table().size(); }
void FirebaseRemoteConfigRegistry::Clear() { Table().clear(); }

}  // namespace Shared::Service::FirebaseRemoteConfig
