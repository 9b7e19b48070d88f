// A scene singleton that sets up the pools listed in the editor when it is created (each checked
// first; a faulty one is logged and left out) and returns any spawned object to whichever pool
// owns it. The list must not change once the manager is set up: the pools live in it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "UtilityFramework/Pool/Pool.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"

class PoolManager : public SingletonBehaviour<PoolManager> {
  ENGINE_COMPONENT("PoolManager")

 public:
  // Set in the editor.
  std::vector<Pool> poolListEditor;

  // To the first pool (in set-up order) that spawned it; an object that waits in a pool stays
  // there; any other object is destroyed with a warning.
  void Despawn(Engine::SceneObject* object);
  // Through the first pool that holds it (spawned or waiting), else directly.
  void Destroy(Engine::SceneObject* object);
  void DespawnAll();
  void DestroyAll();

  // The pools set up, under their trimmed names, in set-up order.
  const std::vector<std::pair<std::string, Pool*>>& pools() const { return _pools; }

 protected:
  void Awake() override;

 private:
  bool IsError(const Pool& pool) const;
  // The first pool that spawned the object, or with `waiting` the first whose queue holds it.
  Pool* FindPool(const Engine::SceneObject* object, bool waiting) const;

  std::vector<std::pair<std::string, Pool*>> _pools;
};
