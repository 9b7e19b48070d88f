/*
 * Moves copies of a template between a queue of waiting ones and a list of spawned ones. Init must
 * run first, because it records the template's transform, without which no copy can be made. Spawn
 * takes from the front of the queue and Despawn appends to its back, so the copy that has waited
 * longest is reused first. Messages and activation can run code that calls back into the pool, so
 * Despawn looks the object up again after each of them.
 */
#include "UtilityFramework/Pool/Pool.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PoolMessages.h"
#include "Platform/Engine/Templates.h"
#include "UtilityFramework/Utils/RoutineHelper.h"
#include "UtilityFramework/Utils/StaticRoutineHost.h"

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// No real rotation has four zero components (the identity has w = 1), so this value can stand for
// a rotation that was not given.
constexpr Quaternion kZeroRotation{0.0f, 0.0f, 0.0f, 0.0f};

bool IsZero(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
bool IsZero(Quaternion q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f; }

template <class List>
auto Find(List& list, const SceneObject* object) {
  return std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == object; });
}

}  // namespace

Pool::Pool(std::string name_, int size_, SceneObject* prefab_) : name(std::move(name_)), size(size_), prefab(prefab_) {}

// The default member initializers have run by now, so _self already exists when the assignment
// writes through it.
Pool::Pool(Pool&& other) noexcept { *this = std::move(other); }

Pool& Pool::operator=(Pool&& other) noexcept {
  if (this == &other) return *this;
  name = std::move(other.name);
  size = other.size;
  prefab = std::move(other.prefab);
  _queue = std::move(other._queue);
  _spawnList = std::move(other._spawnList);
  _parent = std::move(other._parent);
  _templateTransform = std::move(other._templateTransform);
  _originPos = other._originPos;
  _originRot = other._originRot;
  _originScale = other._originScale;
  // Schedules made by either pool follow its copies to their new owner.
  *_self = nullptr;
  // The handle taken from other still serves its pending schedules, which now reach this pool. The
  // other pool gets a new handle to itself, so it can schedule again.
  _self = std::exchange(other._self, std::make_shared<Pool*>(&other));
  *_self = this;
  return *this;
}

// Detaches pending lifetime schedules from the pool. The scene objects are not destroyed here;
// DestroyAll does that.
Pool::~Pool() { *_self = nullptr; }

void Pool::Init(Transform* root) {
  SceneObject* holder = SceneObject::Create(name);
  if (root) holder->transform().SetParent(root, false);
  _parent = &holder->transform();
  SceneObject* source = prefab.Get();
  if (!source) {
    Engine::Log::Error("Pool '" + name + "' has no template");
    return;
  }
  Transform& t = source->transform();
  _templateTransform = &t;
  // Must come before the cloning below: CloneTemplate does not deactivate the copies it makes.
  source->SetActive(false);
  _originScale = t.localScale();
  _originPos = t.localPosition();
  _originRot = t.localRotation();
  for (int i = 0; i < size; ++i)
    if (SceneObject* copy = CloneTemplate()) _queue.emplace_back(copy);
}

// Returns null before Init has run or once the template is gone, and Spawn passes that null on to
// its caller. The scale comes from the value recorded by Init, not from the template's present
// one.
SceneObject* Pool::CloneTemplate() {
  SceneObject* source = prefab.Get();
  Transform* at = _templateTransform.Get();
  if (!source || !at) return nullptr;
  SceneObject* copy = Engine::Instantiate(source, at->position(), at->rotation(), _parent.Get());
  if (copy) copy->transform().SetLocalScale(_originScale);
  return copy;
}

// The short overloads fill the gaps with zeros, which select the recorded values, and with a
// lifetime of -1, which schedules nothing.
SceneObject* Pool::Spawn(Vector3 position) { return Spawn(position, kZeroRotation, Vector3::zero(), nullptr, -1.0f); }
SceneObject* Pool::Spawn(Transform* parent) {
  return Spawn(Vector3::zero(), kZeroRotation, Vector3::zero(), parent, -1.0f);
}
SceneObject* Pool::Spawn(float lifeTime) {
  return Spawn(Vector3::zero(), kZeroRotation, Vector3::zero(), nullptr, lifeTime);
}
SceneObject* Pool::Spawn(Vector3 position, Transform* parent) {
  return Spawn(position, kZeroRotation, Vector3::zero(), parent, -1.0f);
}
SceneObject* Pool::Spawn(Vector3 position, Transform* parent, float lifeTime) {
  return Spawn(position, kZeroRotation, Vector3::zero(), parent, lifeTime);
}
SceneObject* Pool::Spawn(Vector3 position, float lifeTime) {
  return Spawn(position, kZeroRotation, Vector3::zero(), nullptr, lifeTime);
}
SceneObject* Pool::Spawn(Vector3 position, Quaternion rotation) {
  return Spawn(position, rotation, Vector3::zero(), nullptr, -1.0f);
}
SceneObject* Pool::Spawn(Vector3 position, Quaternion rotation, Transform* parent) {
  return Spawn(position, rotation, Vector3::zero(), parent, -1.0f);
}
SceneObject* Pool::Spawn(Vector3 position, Quaternion rotation, Transform* parent, float lifeTime) {
  return Spawn(position, rotation, Vector3::zero(), parent, lifeTime);
}
SceneObject* Pool::Spawn(Vector3 position, Quaternion rotation, float lifeTime) {
  return Spawn(position, rotation, Vector3::zero(), nullptr, lifeTime);
}

SceneObject* Pool::Spawn(Vector3 position, Quaternion rotation, Vector3 scale, Transform* parent, float lifeTime) {
  SceneObject* copy = nullptr;
  // Copies destroyed while they waited are passed over.
  while (!copy && !_queue.empty()) {
    copy = _queue.front().Get();
    _queue.pop_front();
  }
  if (!copy) copy = CloneTemplate();
  if (!copy) return nullptr;
  // Listed before OnSpawned is sent, so a receiver that despawns the copy at once finds it held by
  // the pool.
  _spawnList.emplace_back(copy);
  // The parent is set first because the placement below is local to it. Without one, the copy
  // stays under its present parent.
  if (parent) copy->transform().SetParent(parent, true);
  if (lifeTime > 0.0f) {
    // The schedule keeps a weak handle instead of the pool's address, since the pool may move or
    // be destroyed before the time is up.
    std::weak_ptr<Pool*> pool = _self;
    Engine::Ref<SceneObject> target(copy);
    StaticRoutineHost::StartStaticRoutine(RoutineHelper::CRDelayAction(lifeTime, [pool, target] {
      std::shared_ptr<Pool*> owner = pool.lock();
      if (owner && *owner && target) (*owner)->Despawn(target.Get());
    }));
  }
  Transform& t = copy->transform();
  // If the template was recorded at (1, 2, 3), Spawn(5.0f) passes a zero position and the copy
  // lands at (1, 2, 3).
  t.SetLocalPosition(IsZero(position) ? _originPos : position);
  t.SetLocalRotation(IsZero(rotation) ? _originRot : rotation);
  t.SetLocalScale(IsZero(scale) ? _originScale : scale);
  // Activated after placement, so code that runs on activation sees the final transform.
  copy->SetActive(true);
  Engine::SendPoolMessage(*copy, Engine::PoolMessage::OnSpawned);
  return copy;
}

// The null test matters: a reference to a destroyed copy also yields null and would match.
bool Pool::Holds(const SceneObject* object) const { return object && Find(_spawnList, object) != _spawnList.end(); }

bool Pool::Waiting(const SceneObject* object) const { return object && Find(_queue, object) != _queue.end(); }

void Pool::Despawn(SceneObject* object) {
  if (!Engine::IsAlive(object)) return;
  // A waiting copy is not in _spawnList, so without this test a second Despawn would destroy it.
  if (Waiting(object)) return;
  if (!Holds(object)) {
    Engine::Destroy(object);
    return;
  }
  Engine::SendPoolMessage(*object, Engine::PoolMessage::OnDespawned);
  // A receiver may have destroyed it or taken it back already.
  if (!Engine::IsAlive(object) || !Holds(object)) return;
  object->SetActive(false);
  // Deactivation runs OnDisable, which may have returned or destroyed it meanwhile.
  auto it = Find(_spawnList, object);
  if (it == _spawnList.end()) return;
  // Removed from one list before it joins the other, so a copy is not both spawned and waiting.
  _spawnList.erase(it);
  object->transform().SetParent(_parent.Get());
  _queue.emplace_back(object);
}

void Pool::Destroy(SceneObject* object) {
  if (!Engine::IsAlive(object)) return;
  // Both lists are searched while the object is still alive, because afterwards its reference
  // could no longer be matched.
  if (auto it = Find(_spawnList, object); it != _spawnList.end()) _spawnList.erase(it);
  if (auto it = Find(_queue, object); it != _queue.end()) _queue.erase(it);
  Engine::Destroy(object);
}

void Pool::DespawnAll() {
  // Works on a snapshot, because Despawn erases from _spawnList while this loop runs.
  std::vector<Engine::Ref<SceneObject>> copies = _spawnList;
  for (const auto& ref : copies)
    if (SceneObject* object = ref.Get()) Despawn(object);
  _spawnList.clear();
}

void Pool::DestroyAll() {
  for (const auto& ref : _queue) Engine::Destroy(ref.Get());
  _queue.clear();
  for (const auto& ref : _spawnList) Engine::Destroy(ref.Get());
  _spawnList.clear();
}
