/*
 * Keeps a growing row of template copies and searches it round-robin for an inactive one. Start
 * makes the first allocation unless an earlier call already did. GetNext searches from _index,
 * grows the row when nothing is free and moves _index past the slot it returns. Growth appends, so
 * existing slot numbers stay valid.
 */
#include "UtilityFramework/Pool/ObjectPool.h"

#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"

void ObjectPool::Start() {
  if (!_pool) Reallocate();
}

Engine::SceneObject* ObjectPool::CreatePoolObject() {
  Engine::SceneObject* source = prefab.Get();
  if (!source) return nullptr;
  const Engine::Transform& t = source->transform();
  Engine::SceneObject* copy = Engine::Instantiate(source, t.position(), t.rotation());
  if (!copy) return nullptr;
  copy->transform().SetLocalScale(t.localScale());
  copy->SetActive(false);
  return copy;
}

void ObjectPool::Reallocate() {
  // Editor values that would ask for a negative array or grow by nothing (and so search for
  // ever) are taken as the nearest that work.
  const int first = initialSize < 0 ? 0 : initialSize;
  const int step = reallocationSize < 1 ? 1 : reallocationSize;
  if ((first != initialSize || step != reallocationSize) && !_sizeWarned) {
    _sizeWarned = true;
    Engine::Log::Warning("ObjectPool '" + name() + "': initialSize " + std::to_string(initialSize) +
                         " and reallocationSize " + std::to_string(reallocationSize) + " taken as " +
                         std::to_string(first) + " and " + std::to_string(step));
  }
  // The unset optional, not a size of zero, marks the first allocation, so an initialSize of 0 is
  // used once and the next call grows by the step.
  const bool initial = !_pool;
  if (initial) _pool.emplace();
  const int grow = initial ? first : step;
  for (int i = 0; i < grow; ++i) _pool->emplace_back(CreatePoolObject());
  _poolSize += grow;
}

int ObjectPool::FindFree() const {
  for (int i = 0; i < _poolSize; ++i) {
    // With _index 22 and 24 slots the search visits 22, 23, 0, 1 and so on.
    const int slot = (_index + i) % _poolSize;
    const Engine::SceneObject* copy = (*_pool)[static_cast<std::size_t>(slot)].Get();
    if (copy && !copy->activeInHierarchy()) return slot;
  }
  return -1;
}

Engine::SceneObject* ObjectPool::GetNext() {
  if (!_pool || _poolSize < 2) {
    // With an initialSize of 0 the first pass adds nothing and the second adds the step, so the
    // modulo below has a non-zero divisor.
    do Reallocate();
    while (_poolSize < 1);
  }
  int slot = FindFree();
  if (slot < 0) {
    Reallocate();
    slot = FindFree();
  }
  // The new slots hold no copy only when the template is gone; growing again would not help.
  if (slot < 0) {
    Engine::Log::Error("ObjectPool '" + name() + "': the template gives no copies");
    return nullptr;
  }
  _index = (slot + 1) % _poolSize;
  return (*_pool)[static_cast<std::size_t>(slot)].Get();
}

void ObjectPool::ResetAll() {
  if (_pool)
    for (const auto& ref : *_pool)
      if (Engine::SceneObject* copy = ref.Get()) copy->SetActive(false);
  _index = 0;
}
