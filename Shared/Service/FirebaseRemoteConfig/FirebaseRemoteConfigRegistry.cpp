/*
 * Keeps one process-wide table of repositories by name and passes a changed key on to the callback
 * of the repository filed under it. The table holds plain pointers and never deletes them, so a
 * repository has to outlive its entry, which goes only by replacement or Clear. The lock covers
 * just the map operation, which lets a callback register or look up without deadlock.
 */
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"

#include <functional>
#include <map>
#include <mutex>

#include "Platform/Engine/Log.h"
#include "Shared/StringUtils.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::FirebaseRemoteConfig {

namespace {

struct Table {
  std::mutex mutex;
  // The transparent std::less<> lets Find search with a string_view without building a
  // std::string.
  std::map<std::string, FirebaseRemoteConfigRegistry::Repository*, std::less<>> repositories;
};

Table& Repositories() {
  // Built on the first call, so a registration from another file's static initialiser finds it
  // ready.
  static Table table;
  return table;
}

}  // namespace

void FirebaseRemoteConfigRegistry::Register(Repository* repository) {
  if (!repository) return;
  // Name runs before the lock is taken, keeping the repository's own code out of the non-recursive
  // mutex.
  std::string name = repository->Name();
  Table& t = Repositories();
  std::lock_guard lock(t.mutex);
  t.repositories[std::move(name)] = repository;
}

void FirebaseRemoteConfigRegistry::OnValueChanged(std::string_view key) {
  Repository* repository = Find(key);
  if (!repository) {
    Engine::Log::Warning(
        std::string(Utilities::SharedLogTag::FirebaseNConfig) + " FirebaseRemoteConfigRegistry->OnValueChanged " +
        StringUtils::ToJsonString({"key", std::string(key), "reason", "_repositories doesn't contains such key"}));
    return;
  }
  // A copy: the callback may replace itself.
  std::function<void()> callback = repository->OnValueChangedEvent();
  if (callback) callback();
}

FirebaseRemoteConfigRegistry::Repository* FirebaseRemoteConfigRegistry::Find(std::string_view key) {
  Table& t = Repositories();
  std::lock_guard lock(t.mutex);
  auto it = t.repositories.find(key);
  return it == t.repositories.end() ? nullptr : it->second;
}

std::size_t FirebaseRemoteConfigRegistry::Count() {
  Table& t = Repositories();
  std::lock_guard lock(t.mutex);
  return t.repositories.size();
}

void FirebaseRemoteConfigRegistry::Clear() {
  Table& t = Repositories();
  std::lock_guard lock(t.mutex);
  t.repositories.clear();
}

}  // namespace Shared::Service::FirebaseRemoteConfig
