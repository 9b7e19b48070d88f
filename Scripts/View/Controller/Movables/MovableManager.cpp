/*
 * Contains a full spawn cycle: pools are made per template, a first batch is spawned, and Update
 * then tops each set up on a timer. Both entry points return at once when the optional list of
 * sets is absent, which is the state Start leaves. A set's index links it to its list in
 * spawnedMovables, so sets must not be reordered while props are out.
 */
#include "Scripts/View/Controller/Movables/MovableManager.h"

#include <algorithm>

#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"

namespace Game {

ObjectPool* MovableManager::MovableSet::GetRandomMovable() const {
  if (movablePools.empty()) return nullptr;
  return movablePools[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(movablePools.size())))].Get();
}

std::shared_ptr<const Engine::Spline> MovableManager::MovableSet::GetRandomSpline() const {
  if (splines.empty()) return nullptr;
  return splines[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(splines.size())))];
}

void MovableManager::Start() {
  // The sets are switched off here; the spawning below stays for the scenes that carried them.
  references.movableSets.reset();
  PreSpawn();
}

void MovableManager::PreSpawn() {
  if (!references.movableSets) return;
  for (std::size_t i = 0; i < references.movableSets->size(); ++i) {
    MovableSet& set = (*references.movableSets)[i];
    InitializePools(set);
    // A set limited to 3 prespawns min(3, 5) = 3 props; one without the limit switch prespawns 5.
    const int count = set.setMaxObjects ? std::min(set.maxObjects, kPrespawnCount) : kPrespawnCount;
    for (int n = 0; n < count; ++n) Spawn(i, set);
  }
}

void MovableManager::InitializePools(MovableSet& set) {
  for (const auto& movable : set.movables) {
    MovableSplineAdapter* adapter = movable.Get();
    if (!adapter) continue;
    // Each template gets its own pool component on this object; empty references are skipped, so
    // pool and template indices may differ.
    auto* pool = sceneObject().AddComponent<ObjectPool>();
    pool->prefab = &adapter->sceneObject();
    set.movablePools.emplace_back(pool);
  }
}

void MovableManager::Update() {
  if (!references.movableSets) return;
  const float now = Engine::Time::time();
  for (std::size_t i = 0; i < references.movableSets->size(); ++i) {
    MovableSet& set = (*references.movableSets)[i];
    auto& spawned = spawnedMovables[i];
    // Entries whose object is gone are dropped before counting, which frees their places under the
    // limit.
    std::erase_if(spawned, [](const auto& ref) { return ref.Get() == nullptr; });
    if (now < set.SpawnTime() || static_cast<int>(spawned.size()) >= set.maxObjects) continue;
    Spawn(i, set);
    // The next time is set even if Spawn found no prop, so a failed attempt also waits out the
    // spacing.
    set.SetSpawnTime(now + Engine::Random::Range(set.minSpawnTime, set.maxSpawnTime));
  }
}

void MovableManager::Spawn(std::size_t setIndex, MovableSet& set) {
  ObjectPool* pool = set.GetRandomMovable();
  MovableSplineAdapter* adapter = pool ? pool->GetNext<MovableSplineAdapter>() : nullptr;
  // Covers both a set without pools and a pool that yields no adapter; nothing is recorded then.
  if (!adapter) return;
  adapter->sceneObject().SetActive(true);
  adapter->SetInitialPosition(Engine::Random::Range(0.0f, 1.0f));
  adapter->SetSpline(set.GetRandomSpline());
  if (set.asChild) adapter->transform().SetParent(&transform());
  spawnedMovables[setIndex].emplace_back(&adapter->sceneObject());
}

}  // namespace Game
