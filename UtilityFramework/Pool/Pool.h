// A pool of ready-made copies of one object template: Spawn hands out a waiting copy (or a new
// one when none waits) and Despawn takes it back, so that play creates no objects while copies
// wait. Set up by Init (a PoolManager does it for its editor list). The copies receive
// "OnSpawned" after each spawn and "OnDespawned" before each return (Engine::SendPoolMessage).
// An all-zero position, rotation or scale given to Spawn means the template's recorded value.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Vector.h"

class Pool {
 public:
  Pool() = default;
  Pool(std::string name, int size, Engine::SceneObject* prefab);
  // A pool is one set of copies: it moves, it is not copied.
  Pool(Pool&& other) noexcept;
  Pool& operator=(Pool&& other) noexcept;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  ~Pool();

  // Set in the editor. `prefab` is the template (`template` is a C++ keyword).
  std::string name;
  int size = 1;
  Engine::Ref<Engine::SceneObject> prefab;

  // Makes the holder object `name` under root, deactivates the template, records its local
  // values and makes `size` copies.
  void Init(Engine::Transform* root);

  Engine::SceneObject* Spawn(Engine::Vector3 position);
  Engine::SceneObject* Spawn(Engine::Transform* parent);
  Engine::SceneObject* Spawn(float lifeTime);
  Engine::SceneObject* Spawn(Engine::Vector3 position, Engine::Transform* parent);
  Engine::SceneObject* Spawn(Engine::Vector3 position, Engine::Transform* parent, float lifeTime);
  Engine::SceneObject* Spawn(Engine::Vector3 position, float lifeTime);
  Engine::SceneObject* Spawn(Engine::Vector3 position, Engine::Quaternion rotation);
  Engine::SceneObject* Spawn(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent);
  Engine::SceneObject* Spawn(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent,
                             float lifeTime);
  Engine::SceneObject* Spawn(Engine::Vector3 position, Engine::Quaternion rotation, float lifeTime);
  // A lifeTime above 0 returns the copy after that many seconds of game time, on the persistent
  // routine host; that schedule is never cancelled, so it also returns a copy that was returned
  // and spawned again meanwhile.
  Engine::SceneObject* Spawn(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale,
                             Engine::Transform* parent, float lifeTime);

  // A spawned copy goes back to the queue; a waiting one stays as it is; any other object is
  // destroyed. Null does nothing.
  void Despawn(Engine::SceneObject* object);
  // Destroys the object, taking it out of the pool's lists first.
  void Destroy(Engine::SceneObject* object);
  void DespawnAll();
  // Destroys every copy; the holder stays.
  void DestroyAll();

  // Copies waiting to spawn.
  int count() const { return static_cast<int>(_queue.size()); }
  bool Holds(const Engine::SceneObject* object) const;    // spawned and not yet returned
  bool Waiting(const Engine::SceneObject* object) const;  // in the queue
  const std::vector<Engine::Ref<Engine::SceneObject>>& spawnList() const { return _spawnList; }
  void SetSpawnList(std::vector<Engine::Ref<Engine::SceneObject>> list) { _spawnList = std::move(list); }
  const std::deque<Engine::Ref<Engine::SceneObject>>& queue() const { return _queue; }
  Engine::Transform* parent() const { return _parent.Get(); }
  Engine::Transform* templateTransform() const { return _templateTransform.Get(); }
  Engine::Vector3 originPos() const { return _originPos; }
  Engine::Quaternion originRot() const { return _originRot; }
  Engine::Vector3 originScale() const { return _originScale; }

 private:
  Engine::SceneObject* CloneTemplate();

  std::deque<Engine::Ref<Engine::SceneObject>> _queue;
  std::vector<Engine::Ref<Engine::SceneObject>> _spawnList;
  Engine::Ref<Engine::Transform> _parent;
  Engine::Ref<Engine::Transform> _templateTransform;
  Engine::Vector3 _originPos;
  Engine::Quaternion _originRot;
  Engine::Vector3 _originScale = Engine::Vector3::one();
  // Where this pool lives now, for lifetime schedules that may outlive it or see it move.
  std::shared_ptr<Pool*> _self = std::make_shared<Pool*>(this);
};
