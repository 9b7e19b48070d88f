/*
 * Mirrors colliders and rigidbodies into a Bullet world, steps it and carries the results back to
 * the Transforms. Most changes only mark entries dirty or queue them, and Prepare later rebuilds
 * dirty bodies first, then dirty colliders. A step takes in moved Transforms, applies queued
 * moves, runs Bullet, writes back the poses of the bodies it queued and collects the contact
 * pairs. While Bullet runs, the dispatcher and world subclasses call back into BulletWorld to
 * filter pairs and name awake bodies. A solid collider on a body is a child of that body's shape;
 * triggers and colliders without a body have collision objects of their own.
 */
#include "Platform/Engine/Physics/BulletWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Transform.h"

namespace Engine::Detail {

namespace {

// The broadphase keeps only pairs whose structure lets them interact; layers are left to the near
// callback, which sees every pair at every step, so that a layer change needs no re-insertion.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const BulletWorld& world) : _world(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // The client object of a broadphase proxy is the collision object that was added. The final
    // false leaves layers out of this question; Near asks again with true.
    return _world.ObjectsInteract(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                  *static_cast<const btCollisionObject*>(b->m_clientObject), false);
  }

 private:
  const BulletWorld& _world;
};

// Hooks the world into Bullet's handling of pairs: Near decides per pair whether the narrow phase
// runs, and clearManifold reports contacts about to be lost.
class Dispatcher final : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration* configuration, BulletWorld& world)
      : btCollisionDispatcher(configuration), _world(world) {
    // Bullet takes a plain function pointer here, so Near is static and gets back to the world
    // through the dispatcher it is handed.
    setNearCallback(&Near);
  }

  // Every contact record Bullet drops or empties passes here (releasing one clears it first).
  void clearManifold(btPersistentManifold* manifold) override {
    // The world is told first, while the manifold still holds its points.
    _world.ContactsCleared(*manifold);
    btCollisionDispatcher::clearManifold(manifold);
  }

 private:
  // A pair that may not interact (any more) drops its contact algorithm, and with it the contacts
  // that would otherwise keep holding the bodies apart.
  static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto& self = static_cast<Dispatcher&>(dispatcher);
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Between sleeping and static objects nothing changes: whatever could change it (a layer, the
    // matrix, a move) wakes the bodies concerned. Their contact records stay as they are, and so
    // do the pairs the world found in them.
    if (!a.isActive() && !b.isActive()) return;
    if (self._world.ObjectsInteract(a, b, true)) {
      defaultNearCallback(pair, dispatcher, info);
    } else if (pair.m_algorithm) {
      // The algorithm lives in memory from the dispatcher, so it is destroyed by hand and its
      // memory handed back. The null pointer lets Bullet create a new one if the pair may interact
      // again.
      pair.m_algorithm->~btCollisionAlgorithm();
      dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
      pair.m_algorithm = nullptr;
    }
    // Reached after either branch, so the world also hears of a pair whose contacts were just
    // dropped.
    self._world.PairProcessed(pair);
  }

  BulletWorld& _world;
};

// Contacts between children of a body whose colliders sit on different layers are filtered per
// collider, after the narrow phase and before the solver sees them.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* configuration, BulletWorld& owner)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), _owner(owner) {}

  void performDiscreteCollisionDetection() override {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    // The filter needs finished contacts, so it follows the base call. It is skipped while no body
    // has children on different layers.
    if (_owner.anyMixedLayers()) _owner.DropMixedLayerContacts();
  }

  // Bullet's pass over the objects' boxes, but for bodies without solid colliders: nothing meets
  // them (their triggers are objects of their own), so their boxes need not follow them.
  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* o = m_collisionObjects[i];
      // The force flag is turned off in the BulletWorld constructor, so sleeping objects are
      // passed over here. Code that moves an object itself therefore calls updateSingleAabb.
      if ((m_forceUpdateAllAabbs || o->isActive()) && !BulletWorld::Shapeless(*o)) updateSingleAabb(o);
    }
  }
  // Bullet's own passes over the bodies, which also name the awake ones to the world, so that the
  // world never scans every body itself.
  void applyGravity() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (!body->isActive()) continue;
      body->applyGravity();
      // Gravity has only been added as a force at this point, so the velocity the world records is
      // still that of the start of the step, and damping set now counts for this step.
      _owner.AwakeAtStart(*body);
    }
  }
  // The world's bodies have no motion states: the pass that would update them tells the world
  // which bodies may have moved.
  void synchronizeMotionStates() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
      if (m_nonStaticRigidBodies[i]->isActive()) _owner.AwakeAtEnd(*m_nonStaticRigidBodies[i]);
  }

 private:
  BulletWorld& _owner;
};

bool SameVector(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Exact comparison without tolerance: the smallest difference counts as a change.
bool SamePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

bool IsIdentity(const btTransform& t) { return SamePose(t, btTransform::getIdentity()); }

// The inertia of the box around the shape, as Bullet's compound shapes take it: a body's turning
// does not depend on whether its one collider sits at the centre of mass.
btVector3 BoxInertia(const btCollisionShape& shape, btScalar mass) {
  btVector3 min, max;
  shape.getAabb(btTransform::getIdentity(), min, max);
  const btVector3 size = max - min;
  const btScalar x2 = size.x() * size.x(), y2 = size.y() * size.y(), z2 = size.z() * size.z();
  // The formula of a solid box. A 2 by 2 by 2 box of mass 3 gives (4 + 4) * 3 / 12 = 2 on each
  // axis.
  return btVector3(y2 + z2, x2 + z2, x2 + y2) * (mass / 12.0f);
}

}  // namespace

// Bodies are built inside slots of larger blocks that are reused through a free list. A block is
// never moved once allocated, so a body's address stays valid until it is released.
BodyStore::Body BodyStore::Make(const btRigidBody::btRigidBodyConstructionInfo& info) {
  if (_free.empty()) {
    _blocks.push_back(std::make_unique<Slot[]>(kBlock));
    // Filled backwards, so that the slots of a new block are handed out from the first to the
    // last.
    for (std::size_t i = kBlock; i-- > 0;) _free.push_back(&_blocks.back()[i]);
  }
  Slot* slot = _free.back();
  _free.pop_back();
  return Body(new (slot->bytes) btRigidBody(info), Free{this});
}

void BodyStore::Release(btRigidBody* body) {
  body->~btRigidBody();
  // The cast relies on the body sitting at the very start of its slot. The slot goes to the back
  // of the list and is the next one handed out.
  _free.push_back(reinterpret_cast<Slot*>(reinterpret_cast<unsigned char*>(body)));
}

void MarkDirty(ColliderEntry& entry) { entry.world->MarkDirty(entry); }
void MarkDirty(BodyEntry& entry) { entry.world->MarkDirty(entry); }

BulletWorld::BulletWorld() {
  // One 32-bit mask per layer, all bits set: at first every layer collides with every other.
  _collides.fill(0xFFFFFFFFu);
  layerNames[0] = "Default";
  layerNames[1] = "TransparentFX";
  layerNames[2] = "Ignore Raycast";
  layerNames[4] = "Water";
  layerNames[5] = "UI";
  // The parts below are handed to one another and to the dynamics world as raw pointers, so they
  // must stay in place as long as it uses them.
  _configuration = std::make_unique<btDefaultCollisionConfiguration>();
  _dispatcher = std::make_unique<Dispatcher>(_configuration.get(), *this);
  _broadphase = std::make_unique<btDbvtBroadphase>();
  _filter = std::make_unique<PairFilter>(*this);
  _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
  _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  _dynamics =
      std::make_unique<DynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _configuration.get(), *this);
  _dynamics->setGravity(ToBt(_gravity));
  // Sleeping bodies keep their boxes; only moving ones are refreshed.
  _dynamics->setForceUpdateAllAabbs(false);
  // Push overlapping shapes apart without adding velocity to them, however shallow the overlap.
  _dynamics->getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
}

BulletWorld::~BulletWorld() {
  _closing = true;
  // Objects leave the dynamics world here, while the broadphase and dispatcher that their removal
  // works through still exist.
  for (auto& c : _colliders) RemoveOwnObject(*c);
  for (auto& b : _bodies) RemoveBody(*b);
}

// ---------------------------------------------------------------- settings

void BulletWorld::SetGravity(Vector3 gravity) {
  _gravity = gravity;
  _dynamics->setGravity(ToBt(gravity));
  for (auto& b : _bodies)
    if (b->body && !b->kinematic) {
      // Bullet's own setGravity passes the new value to active bodies only. Sleeping ones get it
      // here and are then woken, so that they react to it.
      ApplySettings(*b);
      b->body->activate();
    }
}

// Keeps the matrix symmetric by writing both rows: switching off 4 against 0 clears bit 0 in row 4
// and bit 4 in row 0. Both layers must lie in 0 to 31, as nothing here checks them.
void BulletWorld::SetLayersCollide(int a, int b, bool collide) {
  auto set = [collide](std::uint32_t& bits, int layer) {
    if (collide)
      bits |= 1u << layer;
    else
      bits &= ~(1u << layer);
  };
  set(_collides[static_cast<std::size_t>(a)], b);
  set(_collides[static_cast<std::size_t>(b)], a);
  // Near skips pairs in which both objects sleep, so without waking them resting bodies would keep
  // contacts that the matrix now forbids.
  WakeAll();
}

int BulletWorld::solverIterations() const { return _dynamics->getSolverInfo().m_numIterations; }

void BulletWorld::FollowQualitySettings() {
  const PhysicsSettings& settings = QualitySettings::physics();
  // At least one solver iteration runs, even if the setting is zero or negative.
  _dynamics->getSolverInfo().m_numIterations = std::max(settings.defaultSolverIterations, 1);
  float offset = settings.defaultContactOffset;
  // Zero, negative, infinite and NaN offsets are ignored. An unchanged one is skipped because
  // applying an offset rebuilds every shape.
  if (offset > 0.0f && std::isfinite(offset) && offset != _contactOffset) SetContactOffset(offset);
}

void BulletWorld::SetContactOffset(float offset) {
  _contactOffset = offset;
  // The offset goes into the shapes as they are described, so every entry has to be rebuilt. That
  // happens at the next Prepare.
  for (auto& c : _colliders) MarkDirty(*c);
  for (auto& b : _bodies) MarkDirty(*b);
}

// ---------------------------------------------------------------- components coming and going

void BulletWorld::MarkDirty(ColliderEntry& entry) {
  entry.dirty = true;
  // A solid collider is part of its body's shape, so the body must be rebuilt with it.
  if (entry.body) entry.body->dirty = true;
  _dirty = true;
}

void BulletWorld::MarkDirty(BodyEntry& entry) {
  entry.dirty = true;
  _dirty = true;
}

// Walks from the collider's own object up to the root and takes the first living Rigidbody that
// this world has registered. Null means that the collider belongs to no body and is treated as
// static.
BodyEntry* BulletWorld::NearestBody(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (const auto& component : t->sceneObject().components())
      if (auto* r = dynamic_cast<const Rigidbody*>(component.get()); r && r->IsAlive() && Entry(*r)) return Entry(*r);
  return nullptr;
}

ObjectWatch* BulletWorld::FindWatch(const Transform& t) { return static_cast<ObjectWatch*>(t.watch()); }

// Bodies and colliders on one Transform share a single watch, created on first use.
ObjectWatch& BulletWorld::WatchOf(Transform& t) {
  if (ObjectWatch* w = FindWatch(t)) return *w;
  _watches.push_back(std::make_unique<ObjectWatch>(*this));
  t.SetWatch(_watches.back().get());
  return *_watches.back();
}

void BulletWorld::ReleaseWatch(Transform& t) {
  ObjectWatch* w = FindWatch(t);
  // The watch stays as long as a body or collider on this Transform still uses it.
  if (!w || !w->bodies.empty() || !w->colliders.empty()) return;
  t.SetWatch(nullptr);
  // The queue of moved objects holds raw pointers, so the watch has to leave it before it is
  // freed.
  if (w->queued) _movedObjects.erase(std::find(_movedObjects.begin(), _movedObjects.end(), w));
  _watches.erase(std::find_if(_watches.begin(), _watches.end(), [&](const auto& o) { return o.get() == w; }));
}

void ObjectWatch::TransformChanged() {
  // However often a Transform changes, the world is told once until SyncTransforms clears the
  // flag.
  if (queued) return;
  queued = true;
  world.Moved(*this);
}

// Moves a collider from its present body to another, or to none when body is null. The body lists
// and child indices are updated at once, while shapes wait for the next Prepare.
void BulletWorld::Attach(ColliderEntry& c, BodyEntry* body) {
  if (c.body == body) return;
  // A stored pair always names the collider's current object.
  ThawCollider(c);
  if (BodyEntry* old = c.body) {
    old->colliders.erase(std::find(old->colliders.begin(), old->colliders.end(), &c));
    // The slot is emptied, not erased, because the other colliders' child indices count on their
    // positions.
    if (c.child >= 0) old->children[static_cast<std::size_t>(c.child)] = nullptr;
    c.child = -1;
    MarkDirty(*old);
  }
  c.body = body;
  c.listensKnown = false;
  if (body) {
    // Sorting by creation index makes the order of children independent of the order in which
    // colliders were attached.
    auto at = std::find_if(body->colliders.begin(), body->colliders.end(), [&](const ColliderEntry* o) {
      return o->collider->creationIndex() > c.collider->creationIndex();
    });
    body->colliders.insert(at, &c);
  }
  MarkDirty(c);
}

void BulletWorld::Add(Collider& c) {
  if (Entry(c)) return;
  auto entry = std::make_unique<ColliderEntry>();
  ColliderEntry& e = *entry;
  e.world = this;
  e.collider = &c;
  e.colliderId = c.GetInstanceID();
  e.objectId = c.sceneObject().GetInstanceID();
  e.layer = c.sceneObject().layer();
  c._link.Set(&e);
  _colliders.push_back(std::move(entry));
  WatchOf(c.transform()).colliders.push_back(&e);
  Attach(e, NearestBody(c));
  // Attach returns early when the collider has no body, so the entry is marked here as well.
  MarkDirty(e);
}

void BulletWorld::Remove(Collider& c) {
  ColliderEntry* e = Entry(c);
  if (!e) return;
  // The own object goes first, then the tie to the body, then the link and the watch. The entry is
  // freed last, since all of these refer to it.
  RemoveOwnObject(*e);
  Attach(*e, nullptr);
  c._link.Set(nullptr);
  if (ObjectWatch* w = FindWatch(c.transform())) {
    w->colliders.erase(std::find(w->colliders.begin(), w->colliders.end(), e));
    ReleaseWatch(c.transform());
  }
  _colliders.erase(std::find_if(_colliders.begin(), _colliders.end(), [&](const auto& o) { return o.get() == e; }));
}

void BulletWorld::Destroyed(Collider& c) {
  // Removal comes before the search below because it thaws the collider's pairs.
  Remove(c);
  const std::int64_t id = c.GetInstanceID();
  // Pairs that do not name this collider keep their order at the front; those that do are moved
  // out into a local list, so that _thawed is settled before events are delivered.
  auto ends = std::stable_partition(_thawed.begin(), _thawed.end(),
                                    [&](const Pair& p) { return p.ids[0] != id && p.ids[1] != id; });
  std::vector<Pair> ended(std::make_move_iterator(ends), std::make_move_iterator(_thawed.end()));
  _thawed.erase(ends, _thawed.end());
  // Sorting gives the exit events a fixed order.
  std::sort(ended.begin(), ended.end());
  for (Pair& p : ended) {
    int side = p.ids[0] == id ? 0 : 1;
    // The exit event carries an empty range of contacts.
    p.contactBegin = p.contactEnd = 0;
    Deliver(Event(Phase::Exit, p), {}, side);
  }
}

void BulletWorld::Add(Rigidbody& r) {
  if (Entry(r)) return;
  auto entry = std::make_unique<BodyEntry>();
  BodyEntry& b = *entry;
  b.world = this;
  b.rigidbody = &r;
  // Must precede the loop below: NearestBody passes over a Rigidbody that has no entry yet.
  r._link.Set(&b);
  _bodies.push_back(std::move(entry));
  WatchOf(r.transform()).bodies.push_back(&b);
  MarkDirty(b);
  // NearestBody is asked for each collider because a body nested further down keeps the colliders
  // below it.
  for (Collider* c : r.sceneObject().GetComponentsInChildren<Collider>())
    if (ColliderEntry* e = Entry(*c)) Attach(*e, NearestBody(*c));
}

void BulletWorld::Remove(Rigidbody& r) {
  BodyEntry* b = Entry(r);
  if (!b) return;
  RemoveBody(*b);
  // With the link cleared, NearestBody below finds the next body further up, or none.
  r._link.Set(nullptr);
  r._velocity = Vector3::zero();
  r._angularVelocity = Vector3::zero();
  // A copy, because Attach erases from the body's own list during the loop.
  auto colliders = b->colliders;
  for (ColliderEntry* c : colliders) Attach(*c, NearestBody(*c->collider));
  if (b->moveQueued) _moves.erase(std::find(_moves.begin(), _moves.end(), b));
  if (ObjectWatch* w = FindWatch(r.transform())) {
    w->bodies.erase(std::find(w->bodies.begin(), w->bodies.end(), b));
    ReleaseWatch(r.transform());
  }
  _bodies.erase(std::find_if(_bodies.begin(), _bodies.end(), [&](const auto& o) { return o.get() == b; }));
}

void BulletWorld::LayerChanged(SceneObject& o) {
  ObjectWatch* w = FindWatch(o.transform());
  if (!w) return;
  for (ColliderEntry* c : w->colliders) {
    c->layer = o.layer();
    if (BodyEntry* b = c->body) {
      // Only solid children count towards mixed layers, and the number of mixed bodies must follow
      // the change.
      UpdateLayers(*b);
      if (b->body && !b->kinematic) {
        // Once awake, the body's pairs go through Near again and are judged by the new layer.
        b->body->activate();
        if (c->object) c->object->forceActivationState(ACTIVE_TAG);
      }
    } else if (c->object) {
      // A collider without a body stays asleep, so its neighbours are woken instead; otherwise
      // Near would skip their pairs.
      WakeTouching(*c->object);
    }
  }
}

// ---------------------------------------------------------------- building

ShapeBuilder BulletWorld::Describe(const ColliderEntry& c, Vector3 scale, bool hullOnly) const {
  ShapeBuilder builder(scale, _contactOffset, hullOnly);
  c.collider->Describe(builder);
  return builder;
}

btTransform BulletWorld::LocalPose(const ColliderEntry& c) {
  // Composes local values from the collider's object up to the body's, so that the result does
  // not drift with the body's world pose.
  const Transform& top = c.body->rigidbody->transform();
  btVector3 position(0, 0, 0);
  btQuaternion rotation = btQuaternion::getIdentity();
  for (const Transform* t = &c.collider->transform(); t && t != &top; t = t->parent()) {
    // Each level scales the offset, turns it and then adds its own position. The body's own object
    // is left out of the loop; only its scale is applied at the end, so a child at (1, 0, 0) under
    // a body of scale 2 ends at (2, 0, 0).
    position = ToBt(t->localPosition()) + quatRotate(ToBt(t->localRotation()), position * ToBt(t->localScale()));
    rotation = ToBt(t->localRotation()) * rotation;
  }
  return btTransform(rotation, position * ToBt(top.lossyScale()));
}

btTransform BulletWorld::StaticPose(const ColliderEntry& c) {
  const Transform& t = c.collider->transform();
  return Pose(t.position(), t.rotation()) * Offset(c.center);
}

void BulletWorld::RemoveOwnObject(ColliderEntry& c) {
  // Bodies asleep on it must notice it went.
  if (c.object) {
    // Removal deletes the broadphase pairs that WakeTouching searches, so waking comes first.
    WakeTouching(*c.object);
    _dynamics->removeCollisionObject(c.object.get());
  }
  // Its contact records went with it, and with them its pairs.
  ThawAll(c);
  // The object points to the shape and therefore goes first.
  c.object.reset();
  c.shape = ShapeData{};
}

void BulletWorld::RemoveBody(BodyEntry& b) {
  if (b.body) {
    WakeTouching(*b.body);
    _dynamics->removeRigidBody(b.body.get());
  }
  ThawAll(b);
  // Body, compound and child shapes are released in this order because each refers to the next.
  b.body.reset();
  b.compound.reset();
  b.childShapes.clear();
  b.children.clear();
  for (ColliderEntry* c : b.colliders) c->child = -1;
  if (b.mixedLayers) --_mixedBodies;
  b.mixedLayers = false;
}

void BulletWorld::UpdateLayers(BodyEntry& b) {
  std::uint32_t layers = 0;
  for (const ColliderEntry* c : b.children)
    if (c) layers |= 1u << c->layer;
  // One bit per layer in use: children on layers 0 and 4 give binary 10001, two bits, so the body
  // is mixed.
  bool mixed = std::popcount(layers) > 1;
  // The count changes only when the body's state flips, so repeated calls do not count it twice.
  if (mixed != b.mixedLayers) _mixedBodies += mixed ? 1 : -1;
  b.mixedLayers = mixed;
}

void BulletWorld::Build(BodyEntry& b) {
  b.dirty = false;
  Rigidbody& r = *b.rigidbody;
  Transform& t = r.transform();
  btTransform frame;
  if (b.body) {
    // An existing body is rebuilt where Bullet has it, and its velocities are saved before
    // RemoveBody destroys it.
    frame = Frame(b);
    if (!b.kinematic) {
      r._velocity = FromBt(b.body->getLinearVelocity());
      r._angularVelocity = FromBt(b.body->getAngularVelocity());
    }
    RemoveBody(b);
  } else {
    frame = Pose(t.position(), t.rotation());
    // The pose just read is marked as seen, so that SyncMoved does not take it for a move.
    b.version = t.version();
  }
  b.kinematic = r._isKinematic;

  std::vector<btTransform> poses;
  btVector3 weighted(0, 0, 0);
  float volume = 0.0f;
  for (ColliderEntry* c : b.colliders) {
    if (!c->collider->enabled() || c->collider->isTrigger()) continue;
    // The collider may still have an object of its own from when it was a trigger or had no body.
    RemoveOwnObject(*c);
    Vector3 scale = c->collider->transform().lossyScale();
    // Bodies that are not kinematic ask for hulls only, since Bullet's triangle mesh shapes are
    // not made for dynamic bodies.
    ShapeBuilder shape = Describe(*c, scale, !b.kinematic);
    c->local = LocalPose(*c);
    c->center = ToBt(shape.center);
    c->scale = scale;
    c->version = c->collider->transform().version();
    c->inWorld = true;
    c->trigger = false;
    c->dirty = false;
    c->child = static_cast<int>(b.children.size());
    btTransform pose = c->local * Offset(c->center);
    // Without an explicit centre of mass, the volume-weighted mean is used: volume 1 at x = 0 and
    // volume 3 at x = 4 give 12 / 4 = 3. With no volume at all it is the origin.
    weighted += pose.getOrigin() * shape.volume;
    volume += shape.volume;
    poses.push_back(pose);
    b.childShapes.push_back(std::move(shape.shape));
    b.children.push_back(c);
  }
  if (r._centerOfMass)
    b.com = *r._centerOfMass;
  else
    b.com = volume > 0.0f ? FromBt(weighted / volume) : Vector3::zero();

  btCollisionShape* shape = nullptr;
  // A single shape that sits unrotated at the centre of mass is used directly. Otherwise the
  // children are shifted by minus the centre, because Bullet places a body's origin at its centre
  // of mass. A body without solid colliders gets an empty compound.
  if (poses.size() == 1 && IsIdentity(Offset(-ToBt(b.com)) * poses[0])) {
    shape = b.childShapes[0].shape.get();
  } else {
    b.compound = std::make_unique<btCompoundShape>();
    for (std::size_t i = 0; i < poses.size(); ++i)
      b.compound->addChildShape(Offset(-ToBt(b.com)) * poses[i], b.childShapes[i].shape.get());
    shape = b.compound.get();
  }
  btScalar mass = b.kinematic ? 0.0f : r._mass;
  btVector3 inertia(0, 0, 0);
  // Without colliders the inertia stays zero, which Bullet takes as a body that torques cannot
  // turn.
  if (!b.kinematic && !poses.empty()) inertia = BoxInertia(*shape, mass);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = frame * Offset(ToBt(b.com));
  b.body = _bodyStore.Make(info);
  b.body->setUserPointer(&b);
  b.body->setUserIndex(kBodyObject);
  if (b.kinematic) b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  _dynamics->addRigidBody(b.body.get());
  // Bullet puts a body without mass to sleep as it is added, so the state is forced afterwards.
  if (b.kinematic) b.body->forceActivationState(DISABLE_DEACTIVATION);
  // Has to follow addRigidBody, which sets the world's gravity on dynamic bodies and would undo a
  // body's own choice.
  ApplySettings(b);
  if (!b.kinematic) {
    b.body->setLinearVelocity(ToBt(r._velocity));
    b.body->setAngularVelocity(ToBt(r._angularVelocity));
  }
  // Marks the cached damping as stale, so that ApplyDamping sets it on the new Bullet body.
  b.dampingDrag = -1.0f;
  UpdateLayers(b);
  PlaceTriggers(b, frame, true);
}

void BulletWorld::Build(ColliderEntry& c) {
  c.dirty = false;
  RemoveOwnObject(c);
  c.trigger = c.collider->isTrigger();
  c.inWorld = c.collider->enabled();
  // A solid collider on a body is a child of the body's compound, built with the body.
  if (!c.inWorld || (c.body && !c.trigger)) {
    // Such a collider counts as in the world only if the body's build gave it a child index.
    c.inWorld = c.inWorld && c.child >= 0;
    return;
  }
  const Transform& t = c.collider->transform();
  Vector3 scale = t.lossyScale();
  ShapeBuilder shape = Describe(c, scale, c.body && !c.body->kinematic);
  c.shape = std::move(shape.shape);
  c.center = ToBt(shape.center);
  c.scale = scale;
  c.version = t.version();

  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape.shape.get());
  // A body's trigger is kinematic because PlaceTriggers carries it along; a collider without a
  // body is static.
  int flags = c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setUserPointer(&c);
  object->setUserIndex(kColliderObject);
  if (c.body)
    c.local = LocalPose(c);
  else
    object->setWorldTransform(StaticPose(c));
  _dynamics->addCollisionObject(object.get());
  // Static objects sleep, so that Bullet skips them against sleeping bodies; a body's trigger
  // sleeps and wakes with its body (PlaceTriggers).
  if (!c.body) object->forceActivationState(ISLAND_SLEEPING);
  c.object = std::move(object);
  // PlaceTriggers skips entries without an object, so the object is stored first. Frame needs the
  // Bullet body, which Prepare has built by now.
  if (c.body) PlaceTriggers(*c.body, Frame(*c.body), true);
}

void BulletWorld::Prepare() {
  if (!_dirty) return;
  _dirty = false;
  // Bodies come first: building one clears the dirty flag of its solid colliders, which leaves
  // triggers, disabled colliders and those without a body for the second loop.
  for (auto& b : _bodies)
    if (b->dirty) Build(*b);
  for (auto& c : _colliders)
    if (c->dirty) Build(*c);
}

// ---------------------------------------------------------------- bodies

btRigidBody* BulletWorld::Body(const Rigidbody& r) {
  BodyEntry* b = Entry(r);
  if (!b) return nullptr;
  // Pending changes are built first, so the pointer is current, but it holds only until the next
  // rebuild of the body.
  b->world->Prepare();
  return b->body.get();
}

// Bullet's pose sits at the centre of mass, the Transform's at the object's origin. An unrotated
// body at y = 5 with its centre at (0, 1, 0) has its frame at y = 4.
btTransform BulletWorld::Frame(const BodyEntry& b) { return b.body->getWorldTransform() * Offset(-ToBt(b.com)); }

void BulletWorld::ApplySettings(BodyEntry& b) {
  btRigidBody& body = *b.body;
  const Rigidbody& r = *b.rigidbody;
  if (!b.kinematic) {
    if (r._useGravity) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(ToBt(_gravity));
    } else {
      // The flag keeps a later change of the world's gravity from reaching this body; the zero
      // below clears what it already has.
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
  }
  // A factor of 0 stops motion along or about a frozen axis; 1 leaves it free.
  auto free = [&](RigidbodyConstraints axis) -> btScalar {
    return (r._constraints & axis) == RigidbodyConstraints::None ? 1.0f : 0.0f;
  };
  body.setLinearFactor({free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                        free(RigidbodyConstraints::FreezePositionZ)});
  body.setAngularFactor({free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                         free(RigidbodyConstraints::FreezeRotationZ)});
  btScalar speed = SleepSpeed(r._sleepThreshold);
  body.setSleepingThresholds(speed, speed);
}

void BulletWorld::PlaceTriggers(BodyEntry& b, const btTransform& frame, bool mirrorActivation) {
  for (ColliderEntry* c : b.colliders) {
    if (!c->object) continue;
    c->object->setWorldTransform(frame * c->local * Offset(c->center));
    // The box is refreshed by hand because Bullet's own pass leaves out sleeping objects.
    _dynamics->updateSingleAabb(c->object.get());
    if (mirrorActivation)
      c->object->forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : b.body->getActivationState());
  }
}

void BulletWorld::Teleport(BodyEntry& b, Vector3 position, Quaternion rotation) {
  btTransform frame = Pose(position, rotation);
  btTransform com = frame * Offset(ToBt(b.com));
  b.body->setWorldTransform(com);
  // Moving both poses makes this a jump. If they differed, Bullet would read the gap as motion, as
  // MoveKinematic intends.
  b.body->setInterpolationWorldTransform(com);
  if (!b.kinematic) b.body->activate(true);
  if (!Shapeless(*b.body)) _dynamics->updateSingleAabb(b.body.get());
  PlaceTriggers(b, frame, true);
}

void BulletWorld::WakeTouching(const btCollisionObject& o) {
  // Broadphase pairs, not only manifolds: a pair that was filtered out has no manifold.
  btBroadphasePairArray& pairs = _broadphase->getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    // Without force, activate leaves static and kinematic objects as they are, so only dynamic
    // neighbours wake.
    if (a == &o) b->activate();
    if (b == &o) a->activate();
  }
}

void BulletWorld::WakeAll() {
  for (auto& b : _bodies) {
    if (!b->body || b->kinematic) continue;
    b->body->activate();
    // Triggers on a body are kinematic objects, which a plain activate would ignore, so their
    // state is forced.
    for (ColliderEntry* c : b->colliders)
      if (c->object) c->object->forceActivationState(ACTIVE_TAG);
  }
}

// ---------------------------------------------------------------- the step

void BulletWorld::MoveKinematic(BodyEntry& b, const btTransform& frame) {
  // The world pose moves, the interpolation pose stays: Bullet derives the sweep's velocity.
  b.body->setWorldTransform(frame * Offset(ToBt(b.com)));
  if (!Shapeless(*b.body)) _dynamics->updateSingleAabb(b.body.get());
  PlaceTriggers(b, frame, false);
}

void BulletWorld::SyncMoved(ObjectWatch& w, std::vector<ColliderEntry*>& rehome) {
  for (BodyEntry* b : w.bodies) {
    Transform& t = b->rigidbody->transform();
    // WriteBack records the version it causes, so a pose that came from the simulation is not sent
    // back as a move.
    if (t.version() == b->version || !b->body) continue;
    b->version = t.version();
    // A kinematic body goes there as MovePosition takes it, so that it carries what it holds.
    if (b->kinematic)
      MoveKinematic(*b, Pose(t.position(), t.rotation()));
    else
      Teleport(*b, t.position(), t.rotation());
  }
  for (ColliderEntry* c : w.colliders) {
    const Transform& t = c->collider->transform();
    if (t.version() == c->version) continue;
    c->version = t.version();
    // The collider now belongs to another body, or to none; SyncTransforms attaches it anew after
    // its loop.
    if (NearestBody(*c->collider) != c->body) {
      rehome.push_back(c);
      continue;
    }
    if (c->body) {
      // A collider carried along by its body keeps its scale and local pose and needs nothing.
      // Only a change relative to the body calls for a rebuild.
      if (c->inWorld && (!SameVector(t.lossyScale(), c->scale) || !SamePose(LocalPose(*c), c->local))) MarkDirty(*c);
      continue;
    }
    if (!c->object) continue;
    // Scale is built into the shape, so a new one needs a rebuild, while a plain move only needs a
    // new pose.
    if (!SameVector(t.lossyScale(), c->scale)) {
      MarkDirty(*c);
      continue;
    }
    c->object->setWorldTransform(StaticPose(*c));
    _dynamics->updateSingleAabb(c->object.get());
    WakeTouching(*c->object);
  }
}

void BulletWorld::SyncTransforms() {
  // Pending bodies are built before the moves are read, because SyncMoved passes over bodies that
  // do not exist yet.
  Prepare();
  std::vector<ColliderEntry*> rehome;
  for (std::size_t i = 0; i < _movedObjects.size(); ++i) {
    ObjectWatch& w = *_movedObjects[i];
    w.queued = false;
    SyncMoved(w, rehome);
  }
  _movedObjects.clear();
  for (ColliderEntry* c : rehome) Attach(*c, NearestBody(*c->collider));
  // Builds what the moves and new attachments marked dirty.
  Prepare();
}

void BulletWorld::QueueMove(BodyEntry& b) {
  if (b.moveQueued) return;
  b.moveQueued = true;
  _moves.push_back(&b);
}

void BulletWorld::QueueWriteBack(BodyEntry& b) {
  // The step number doubles as the queued mark: a body named several times in a step is queued
  // once, and nothing has to be reset afterwards.
  if (b.writeBackStep == _step) return;
  b.writeBackStep = _step;
  _writeBacks.push_back(&b);
}

void BulletWorld::AwakeAtStart(btRigidBody& body) {
  // Calls from outside Step are ignored, and the user index must be checked before the pointer is
  // cast to a BodyEntry.
  if (!_stepping || body.getUserIndex() != kBodyObject) return;
  BodyEntry& b = *static_cast<BodyEntry*>(body.getUserPointer());
  if (b.kinematic) return;
  ApplyDamping(b, _stepDt);
  b.stepVelocity = FromBt(body.getLinearVelocity());
  b.velocityStep = _step;
  QueueWriteBack(b);
}

void BulletWorld::AwakeAtEnd(btRigidBody& body) {
  if (!_stepping || body.getUserIndex() != kBodyObject) return;
  BodyEntry& b = *static_cast<BodyEntry*>(body.getUserPointer());
  // Catches bodies that slept at the start and were woken during the step.
  if (!b.kinematic) QueueWriteBack(b);
}

Vector3 BulletWorld::StepVelocity(const BodyEntry& b) const {
  if (b.kinematic) return FromBt(b.body->getLinearVelocity());
  // A velocity recorded in an earlier step is stale: the body was not awake when this one began,
  // so it counts as at rest.
  return b.velocityStep == _step ? b.stepVelocity : Vector3::zero();
}

void BulletWorld::ApplyDamping(BodyEntry& b, float dt) {
  const Rigidbody& r = *b.rigidbody;
  // The damping depends on the step length as well as on both drags, so it is worked out again
  // when one of the three changes.
  if (b.dampingStep == dt && b.dampingDrag == r._drag && b.dampingAngularDrag == r._angularDrag) return;
  b.dampingStep = dt;
  b.dampingDrag = r._drag;
  b.dampingAngularDrag = r._angularDrag;
  b.body->setDamping(DampingFor(r._drag, dt), DampingFor(r._angularDrag, dt));
}

void BulletWorld::WriteBack(BodyEntry& b) {
  btTransform frame = Frame(b);
  Transform& t = b.rigidbody->transform();
  t.SetPositionAndRotation(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
  // The versions are read after the Transform is set, so that SyncMoved does not mistake this
  // write for a move from outside.
  b.version = t.version();
  for (ColliderEntry* c : b.colliders) c->version = c->collider->transform().version();
  PlaceTriggers(b, frame, true);
}

void BulletWorld::Step(float dt) {
  FollowQualitySettings();
  SyncTransforms();
  // Advancing the number makes the write-back marks and start velocities of the last step stale.
  ++_step;
  _stepDt = dt;
  for (BodyEntry* b : _moves) {
    b->moveQueued = false;
    if (!b->body || (!b->movePosition && !b->moveRotation)) continue;
    btTransform frame = Frame(*b);
    // A half that was not requested comes from the current frame, so moving only the position
    // keeps the rotation.
    Vector3 position = b->movePosition.value_or(FromBt(frame.getOrigin()));
    Quaternion rotation = b->moveRotation.value_or(FromBt(frame.getRotation()));
    b->movePosition.reset();
    b->moveRotation.reset();
    if (b->kinematic)
      MoveKinematic(*b, Pose(position, rotation));
    else
      Teleport(*b, position, rotation);
    // Kinematic bodies are not queued by the awake callbacks, so this is what brings their
    // Transforms along.
    QueueWriteBack(*b);
  }
  _moves.clear();
  // Bullet names the bodies awake as the step begins and as it ends (their poses go back to their
  // Transforms), and the objects whose contacts it processes.
  _stepping = true;
  // With zero substeps allowed, Bullet takes one step of exactly dt and neither splits nor saves
  // up time.
  _dynamics->stepSimulation(dt, 0, dt);
  _stepping = false;
  for (BodyEntry* b : _writeBacks) WriteBack(*b);
  _writeBacks.clear();
  CollectPairs();
}

}  // namespace Engine::Detail
