/*
 * Builds the name-to-pool table from the editor list and routes objects back to their pools by
 * searching each pool's lists. Awake fills the table, and the other calls read it, so a rejected
 * pool takes no part in them. An object carries no mark of its owner, so a lookup costs time in
 * proportion to the copies tracked.
 */
#include "UtilityFramework/Pool/PoolManager.h"

#include <algorithm>
#include <string_view>

#include "Platform/Engine/Log.h"

namespace {

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(kBlanks);
  // For " Coin " first is 1 and last is 4, so 4 - 1 + 1 = 4 characters remain.
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

void PoolManager::Awake() {
  for (Pool& pool : poolListEditor) {
    if (IsError(pool)) continue;
    pool.Init(&transform());
    // Added after the check, so of two pools named "Coin" and " Coin " the earlier one is kept.
    _pools.emplace_back(Trimmed(pool.name), &pool);
  }
}

// The checks do not stop at the first fault, so one pass logs each problem a pool has.
bool PoolManager::IsError(const Pool& pool) const {
  bool error = false;
  if (pool.name.empty()) {
    Engine::Log::Error("PoolManager error : there is empty pool name");
    error = true;
  }
  const std::string key = Trimmed(pool.name);
  if (std::any_of(_pools.begin(), _pools.end(), [&](const auto& entry) { return entry.first == key; })) {
    Engine::Log::Error("PoolManager error : there are duplicate pool name");
    error = true;
  }
  if (pool.size < 1) {
    Engine::Log::Error("PoolManager error : there is pool size < 1");
    error = true;
  }
  if (!pool.prefab) {
    Engine::Log::Error("PoolManager error : there is pool template null");
    error = true;
  }
  return error;
}

Pool* PoolManager::FindPool(const Engine::SceneObject* object, bool waiting) const {
  for (const auto& [key, pool] : _pools)
    if (waiting ? pool->Waiting(object) : pool->Holds(object)) return pool;
  return nullptr;
}

void PoolManager::Despawn(Engine::SceneObject* object) {
  if (!Engine::IsAlive(object)) {
    Engine::Log::Warning("Despawn a null sceneObject");
    return;
  }
  // The owner is found first because Pool::Despawn destroys an object that its pool does not know.
  if (Pool* pool = FindPool(object, false)) {
    pool->Despawn(object);
    return;
  }
  if (FindPool(object, true)) return;
  Engine::Log::Warning("No found pool to Despawn, So destroy " + object->name());
  Engine::Destroy(object);
}

void PoolManager::Destroy(Engine::SceneObject* object) {
  if (!Engine::IsAlive(object)) {
    Engine::Log::Warning("Destroy a null sceneObject");
    return;
  }
  Pool* pool = FindPool(object, false);
  // Waiting copies count here too, so that the owning pool drops its entry before the object goes.
  if (!pool) pool = FindPool(object, true);
  if (pool)
    pool->Destroy(object);
  else
    Engine::Destroy(object);
}

void PoolManager::DespawnAll() {
  for (auto& [key, pool] : _pools) pool->DespawnAll();
}

void PoolManager::DestroyAll() {
  for (auto& [key, pool] : _pools) pool->DestroyAll();
}
