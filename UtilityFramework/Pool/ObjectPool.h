// A scene component that hands out inactive copies of one template in rotation and grows when
// all are in use. A copy is free exactly while it is inactive: the caller activates what it gets
// and returns it by deactivating it. Destroyed copies leave their slots empty for good.
#pragma once

#include <optional>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/SceneObject.h"

class ObjectPool : public Engine::Behaviour {
  ENGINE_COMPONENT("ObjectPool")

 public:
  // Set in the editor. `prefab` is the template (`template` is a C++ keyword). A negative
  // initialSize counts as 0 and a reallocationSize below 1 as 1.
  Engine::Ref<Engine::SceneObject> prefab;
  int initialSize = 24;
  int reallocationSize = 24;

  // The next free copy, still inactive; null (logged) when the template gives no copies.
  Engine::SceneObject* GetNext();
  // The next free copy's T, or null when there is no copy or it has no T.
  template <class T>
  T* GetNext() {
    Engine::SceneObject* next = GetNext();
    return next ? next->GetComponent<T>() : nullptr;
  }
  // Frees every copy.
  void ResetAll();
  // Grows by initialSize slots the first time, by reallocationSize afterwards, each new slot
  // holding a new copy.
  void Reallocate();
  // An inactive copy of the template at the template's own placement, with no parent.
  Engine::SceneObject* CreatePoolObject();

  int poolSize() const { return _poolSize; }
  int index() const { return _index; }
  // Slot contents; none before the first allocation.
  const std::optional<std::vector<Engine::Ref<Engine::SceneObject>>>& slots() const { return _pool; }

 protected:
  void Start() override;

 private:
  // Index of the first free copy from _index on, wrapping; -1 when none.
  int FindFree() const;

  std::optional<std::vector<Engine::Ref<Engine::SceneObject>>> _pool;
  int _poolSize = 0;
  int _index = 0;
  bool _sizeWarned = false;
};
