// Private to Platform/Engine/Physics: the Bullet world behind the physics facade and the records
// it keeps of active colliders and bodies. Only the physics sources include this header, so that
// no Bullet type reaches game code.
//
// Each active collider has a record; a collider in the world is either part of its body's shape
// (a solid collider on a body: the body's shape itself when it is the only one and sits at the
// centre of mass, else a child of a compound), or an object of its own (a static collider, or any
// trigger, which follows its body if it has one). Records are rebuilt lazily (Prepare) before a
// step, a query or a read that needs Bullet, so that changes made anywhere in a frame apply
// together and never while Bullet is stepping. Layers are read by the pair filters at every step,
// so a layer change needs no rebuild.
//
// A step costs what moves, not what sleeps: the sync visits only objects whose Transforms changed
// (each object in the world is watched), Bullet's own passes over the bodies name the awake ones,
// and touching pairs between sleeping or static objects stay stored as they are while Bullet
// leaves their contacts alone; only the pairs of objects Bullet processed (and the pairs a
// behaviour hears, whose stays go out every step) are found again, sorted and merged.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Collision.h"
#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector.h"

namespace Engine {
class Behaviour;
}

namespace Engine::Detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform Pose(Vector3 position, Quaternion rotation) { return btTransform(ToBt(rotation), ToBt(position)); }
inline btTransform Offset(const btVector3& v) { return btTransform(btQuaternion::getIdentity(), v); }

// How the engine's settings map onto Bullet's (the benchmark's bare baseline uses them too).
// Bullet keeps a box's margin inside the box; it may not exceed half its smallest half extent.
inline float BoxMargin(float contactOffset, float smallestHalfExtent) {
  return std::min(contactOffset, smallestHalfExtent * 0.5f);
}
// Bullet compares speeds, the engine mass-normalised energy (v^2 / 2).
inline float SleepSpeed(float threshold) { return std::sqrt(2.0f * std::max(0.0f, threshold)); }
// Bullet's damping multiplies velocity by (1 - d)^dt per step; drag multiplies it by 1 / (1 + drag dt).
inline float DampingFor(float drag, float dt) {
  if (!(drag > 0.0f)) return 0.0f;
  return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

// What the user pointer of a Bullet object points to.
inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;

// A collider's Bullet shape, with the mesh data a triangle mesh shape points into.
struct ShapeData {
  std::unique_ptr<btCollisionShape> shape;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
};

// Builds the Bullet shape a collider describes, at the scale of its object. The shape's centre
// comes out in the object's rotated but unscaled frame.
class ShapeBuilder {
 public:
  ShapeBuilder(Vector3 scale, float margin, bool hullOnly) : _scale(scale), _margin(margin), _hullOnly(hullOnly) {}

  void Box(Vector3 center, Vector3 size);
  void Sphere(Vector3 center, float radius);
  void Capsule(Vector3 center, float radius, float height, int direction);
  void FromMesh(const Mesh* mesh, bool convex);

  ShapeData shape;
  Vector3 center;
  float volume = 0.0f;  // weights the automatic centre of mass

 private:
  Vector3 Scaled(Vector3 v) const { return Vector3::Scale(v, _scale); }
  Vector3 _scale;
  float _margin;
  bool _hullOnly;
};

struct BodyEntry;
class BulletWorld;

// Storage for the world's rigid bodies, in blocks: bodies made one after another lie side by side,
// as Bullet walks all of them several times a step (awake or not), the way an array of bodies would.
class BodyStore {
 public:
  struct Free {
    BodyStore* store = nullptr;
    void operator()(btRigidBody* body) const { store->Release(body); }
  };
  using Body = std::unique_ptr<btRigidBody, Free>;

  Body Make(const btRigidBody::btRigidBodyConstructionInfo& info);

 private:
  struct Slot {
    alignas(16) alignas(btRigidBody) unsigned char bytes[sizeof(btRigidBody)];
  };
  static constexpr std::size_t kBlock = 256;
  void Release(btRigidBody* body);
  std::vector<std::unique_ptr<Slot[]>> _blocks;
  std::vector<Slot*> _free;  // the next slot to use last
};

// A Bullet object of the world's own (a body, or a collider's own object), with the stored pairs
// that have a side on it (a list threaded through the pairs' slots, so that it never allocates),
// so that the pairs of an object can be found without a scan.
struct Anchor {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::uint32_t first = kNone;  // slot of a stored pair (BulletWorld::StoredPair)
  std::uint32_t pairCount = 0;
  std::uint64_t activeStep = 0;  // the last step in which Bullet processed its contacts
};

struct ColliderEntry : Anchor {
  BulletWorld* world = nullptr;
  Collider* collider = nullptr;
  std::int64_t colliderId = 0;  // instance ids, which order pairs
  std::int64_t objectId = 0;
  BodyEntry* body = nullptr;  // attached body (nearest active Rigidbody on the object or above)
  int layer = 0;
  bool dirty = true;
  // As last built into the world:
  bool inWorld = false;  // enabled and built
  bool trigger = false;
  std::unique_ptr<btCollisionObject> object;       // own object (static colliders and triggers)
  ShapeData shape;                                 // the own object's shape
  int child = -1;                                  // index among the body's solid colliders
  btTransform local = btTransform::getIdentity();  // the object's pose in the body's frame
  btVector3 center{0, 0, 0};                       // the shape's centre in the object's frame
  Vector3 scale;                                   // scale the shape was built at
  std::uint64_t version = 0;                       // collider Transform version last seen
  // Whether a behaviour may hear the collider's pairs (see BulletWorld::Listens); recomputed when
  // a behaviour arrives on the collider's object or its body's object.
  bool listens = false;
  bool listensKnown = false;
};

struct BodyEntry : Anchor {
  BulletWorld* world = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::vector<ColliderEntry*> colliders;  // attached colliders, in creation order
  bool dirty = true;
  // As last built into the world. A single solid collider at the centre of mass is the body's
  // shape itself; otherwise the solid colliders are the children of a compound shape.
  BodyStore::Body body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ShapeData> childShapes;
  std::vector<ColliderEntry*> children;  // solid collider by child index (null once it left)
  bool mixedLayers = false;              // solid children on more than one layer
  bool kinematic = false;
  Vector3 com;                // centre of mass in the body's frame
  std::uint64_t version = 0;  // Transform version last seen
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  bool moveQueued = false;  // in the world's list of bodies to move at the next step
  // Linear velocity as the step began, for a dynamic body awake in step velocityStep (else zero).
  Vector3 stepVelocity;
  std::uint64_t velocityStep = 0;
  std::uint64_t writeBackStep = 0;  // the step whose pose it will write (or wrote) to its Transform
  float dampingStep = 0.0f, dampingDrag = -1.0f, dampingAngularDrag = -1.0f;

  const btCollisionShape* ChildShape(int child) const {
    return compound ? compound->getChildShape(child) : body->getCollisionShape();
  }
  // The child's pose in the body's (centre of mass) frame.
  btTransform ChildTransform(int child) const {
    return compound ? compound->getChildTransform(child) : btTransform::getIdentity();
  }
};

// The world's record of a scene object with colliders or a body in the world: it watches the
// object's Transform, so that the sync before a step visits only the objects that moved.
struct ObjectWatch final : TransformWatch {
  explicit ObjectWatch(BulletWorld& w) : world(w) {}
  void TransformChanged() override;
  BulletWorld& world;
  std::vector<BodyEntry*> bodies;         // in order of activation (one, normally)
  std::vector<ColliderEntry*> colliders;  // in order of activation
  bool queued = false;                    // in the world's list of moved objects
};

// A touching pair of colliders. Side 0 is the collider on the object made first (then the
// collider made first), which orders pairs and their callbacks by creation.
struct Pair {
  bool trigger = false;
  std::array<std::int64_t, 2> objects{};  // instance ids of the colliders' objects
  std::array<std::int64_t, 2> ids{};      // instance ids of the colliders
  // Colliders in the world's pairs are alive: a destroyed collider's pairs end as it goes.
  std::array<Collider*, 2> sides{};
  // The Bullet objects the sides were found on, while the pair is stored.
  std::array<Anchor*, 2> anchors{};
  // Contacts of a collision pair in the step's contact list, oriented for side 0.
  std::size_t contactBegin = 0;
  std::size_t contactEnd = 0;
  std::array<Vector3, 2> velocities;
  bool heard = false;  // a behaviour is there to hear the pair's enter and stay

  bool operator<(const Pair& o) const {
    if (trigger != o.trigger) return trigger;
    if (objects[0] != o.objects[0]) return objects[0] < o.objects[0];
    if (objects[1] != o.objects[1]) return objects[1] < o.objects[1];
    if (ids[0] != o.ids[0]) return ids[0] < o.ids[0];
    return ids[1] < o.ids[1];
  }
  bool SameAs(const Pair& o) const { return trigger == o.trigger && ids[0] == o.ids[0] && ids[1] == o.ids[1]; }
};

class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  // ---- settings ----
  Vector3 gravity() const { return _gravity; }
  void SetGravity(Vector3 gravity);
  bool LayersCollide(int a, int b) const { return ((_collides[static_cast<std::size_t>(a)] >> b) & 1u) != 0; }
  void SetLayersCollide(int a, int b, bool collide);
  int solverIterations() const;
  // The physics part of the quality settings is the one home of the solver iterations, sleep
  // threshold, contact offset and auto-sync; the world takes them up before each step and query.
  void FollowQualitySettings();
  std::array<std::string, LayerMask::kLayerCount> layerNames;

  // ---- components coming and going ----
  void Add(Collider& c);
  void Remove(Collider& c);
  void Destroyed(Collider& c);
  void Add(Rigidbody& r);
  void Remove(Rigidbody& r);
  void LayerChanged(SceneObject& o);
  // A behaviour became active: the pairs of colliders on its object (or on a body there) may have
  // a new listener.
  void BehaviourActivated(const Behaviour& b);
  void MarkDirty(ColliderEntry& entry);
  void MarkDirty(BodyEntry& entry);

  // ---- the step ----
  // Builds what changed since the last step or query.
  void Prepare();
  // Prepare, then push moved Transforms to colliders and bodies.
  void SyncTransforms();
  void Step(float dt);
  void DeliverEvents();

  // ---- bodies ----
  // The built Bullet body of a Rigidbody in the world, or null.
  static btRigidBody* Body(const Rigidbody& r);
  static BodyEntry* Entry(const Rigidbody& r) { return r._link.get(); }
  static ColliderEntry* Entry(const Collider& c) { return c._link.get(); }
  // The body's frame (its object's pose) as Bullet holds it.
  static btTransform Frame(const BodyEntry& b);
  void Teleport(BodyEntry& b, Vector3 position, Quaternion rotation);
  // MovePosition/MoveRotation: the body goes there at the next step.
  void QueueMove(BodyEntry& b);
  void ApplySettings(BodyEntry& b);
  Bounds BoundsOf(ColliderEntry& c);

  // ---- queries (hits nearest first, cut to the buffer) ----
  int Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask, bool triggers, std::span<RaycastHit> out);
  int Sweep(btConvexShape& shape, Quaternion orientation, Vector3 origin, Vector3 direction, float maxDistance,
            int mask, bool triggers, std::span<RaycastHit> out);
  // Every collider the shape touches, in creation order.
  std::vector<Collider*> Overlap(btConvexShape& shape, Quaternion orientation, Vector3 center, int mask, bool triggers);
  // Queries see the structure as it is and, with autoSyncTransforms, the Transforms too.
  void PrepareQuery();

  // ---- used by Bullet's callbacks ----
  bool Interacts(const ColliderEntry& a, const ColliderEntry& b, bool checkLayers) const;
  bool ObjectsInteract(const btCollisionObject& a, const btCollisionObject& b, bool checkLayers) const;
  // The collider behind a contact on an object (child is the compound child index for bodies).
  static ColliderEntry* ColliderAt(const btCollisionObject& o, int child);
  bool anyMixedLayers() const { return _mixedBodies > 0; }
  // A body without solid colliders, which meets nothing.
  static bool Shapeless(const btCollisionObject& o) {
    return o.getUserIndex() == kBodyObject && static_cast<const BodyEntry*>(o.getUserPointer())->children.empty();
  }
  void DropMixedLayerContacts();
  // Bullet processed the contacts of a pair of objects, at least one of them awake, in this step.
  void PairProcessed(const btBroadphasePair& pair);
  // Bullet is about to clear a contact record (the pair parts, an object leaves, a shape changes).
  void ContactsCleared(const btPersistentManifold& manifold);
  // A body awake as the step begins, and one awake as it ends.
  void AwakeAtStart(btRigidBody& body);
  void AwakeAtEnd(btRigidBody& body);
  // A moved object's Transform changed.
  void Moved(ObjectWatch& w) { _movedObjects.push_back(&w); }

 private:
  enum class Phase { Enter, Stay, Exit };
  // A callback to make: by then a callback before it may have destroyed a side.
  struct Event {
    Event(Phase p, const Pair& what) : phase(p), pair(what), sides{what.sides[0], what.sides[1]} {}
    Phase phase;
    Pair pair;
    std::array<Ref<Collider>, 2> sides;
  };
  // The accepted points of a pair in one contact record, oriented for the pair's side 0.
  struct ContactRecord {
    const btPersistentManifold* manifold = nullptr;
    unsigned points = 0;
    bool flipped = false;  // the record's first object holds side 1
  };
  // A pair as found in this step's contact records.
  struct FoundPair {
    Pair pair;
    ContactRecord record;   // its first record
    bool oneRecord = true;  // all its points are in that record
  };
  // A pair that went on touching after the last step, in a slot that keeps its place while other
  // pairs come and go. Pairs between sleeping or static objects stay stored untouched while Bullet
  // leaves their contacts alone (a heard one hears its stays from here, its contacts read from its
  // record, which cannot change or go without taking the pair out first); the others are taken out
  // ("thawed") and found again each step.
  struct StoredPair {
    Pair pair;
    ContactRecord record;
    bool oneRecord = true;
    // Neighbours in each side's anchor list.
    std::array<std::uint32_t, 2> next{kNone, kNone};
    std::array<std::uint32_t, 2> previous{kNone, kNone};
    bool inHeard = false;  // listed in _heard
    bool used = false;
    int SideOn(const Anchor& a) const { return pair.anchors[0] == &a ? 0 : 1; }
  };
  static constexpr std::uint32_t kNone = Anchor::kNone;

  void Build(BodyEntry& b);
  void Build(ColliderEntry& c);
  void RemoveOwnObject(ColliderEntry& c);
  void RemoveBody(BodyEntry& b);
  void Attach(ColliderEntry& c, BodyEntry* body);
  BodyEntry* NearestBody(const Collider& c) const;
  // The record of the object's Transform, made with its first collider or body in the world.
  ObjectWatch& WatchOf(Transform& t);
  static ObjectWatch* FindWatch(const Transform& t);
  void ReleaseWatch(Transform& t);
  // The pose of an attached collider's object in its body's frame.
  static btTransform LocalPose(const ColliderEntry& c);
  // The world pose of a static collider's shape.
  static btTransform StaticPose(const ColliderEntry& c);
  ShapeBuilder Describe(const ColliderEntry& c, Vector3 scale, bool hullOnly) const;
  // Moves the body's triggers to its frame; with mirrorActivation they also take its activation
  // (always awake on a kinematic body).
  void PlaceTriggers(BodyEntry& b, const btTransform& frame, bool mirrorActivation);
  // A kinematic body sweeps to the pose during the next step (Bullet derives its velocity).
  void MoveKinematic(BodyEntry& b, const btTransform& frame);
  void SyncMoved(ObjectWatch& w, std::vector<ColliderEntry*>& rehome);
  void UpdateLayers(BodyEntry& b);
  void SetContactOffset(float offset);
  void WakeTouching(const btCollisionObject& o);
  void WakeAll();
  void QueueWriteBack(BodyEntry& b);
  void WriteBack(BodyEntry& b);
  void ApplyDamping(BodyEntry& b, float dt);
  Vector3 StepVelocity(const BodyEntry& b) const;
  // Whether the collider's object, or its body's object, holds a behaviour; cached until a
  // behaviour arrives there or the collider changes body. Pairs nobody hears build no contacts.
  bool Listens(ColliderEntry& c);

  // ---- stored pairs ----
  static Anchor* AnchorOf(const btCollisionObject& o);
  void Store(const FoundPair& found);
  // Takes the stored pair out into _thawed.
  void Thaw(std::uint32_t slot);
  void ThawAll(Anchor& a);
  void ThawBetween(Anchor& a, Anchor& b);
  // The stored pairs of one collider (and the others between the same two objects).
  void ThawCollider(ColliderEntry& c);
  void Link(std::uint32_t slot, int side);
  void Unlink(std::uint32_t slot, int side);
  // Asks Bullet again for the contacts of thawed pairs it did not process in this step.
  void RecallUnprocessed();
  // The accepted points of one contact record, grouped by collider pair.
  void GroupContacts(const btPersistentManifold& m);
  // The record's points as the pair's contacts, appended to _contacts.
  void AppendContacts(const ContactRecord& record, Collider* self, Collider* other);
  // The stay of a heard pair that stays stored.
  void StoredStay(const StoredPair& s);
  void CollectPairs();
  // Calls the event's callbacks; `skipSide` (0 or 1) hears nothing.
  void Deliver(const Event& e, const std::vector<ContactPoint>& contacts, int skipSide = -1);
  // Whether the probe's shape touches or overlaps the shape at the pose.
  bool Touches(btCollisionObject& probe, const btCollisionShape* shape, const btTransform& pose);
  template <class F>
  void ForEachTarget(const btCollisionObject& o, int mask, bool triggers, F&& fn);

  Vector3 _gravity{0.0f, -9.81f, 0.0f};
  std::array<std::uint32_t, LayerMask::kLayerCount> _collides;
  float _contactOffset = 0.01f;

  std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btDbvtBroadphase> _broadphase;
  std::unique_ptr<btOverlapFilterCallback> _filter;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;

  BodyStore _bodyStore;                                    // outlives the bodies' records
  std::vector<std::unique_ptr<ColliderEntry>> _colliders;  // in order of activation
  std::vector<std::unique_ptr<BodyEntry>> _bodies;
  std::vector<std::unique_ptr<ObjectWatch>> _watches;
  bool _dirty = false;
  bool _closing = false;  // tearing down: Bullet's callbacks are ignored
  int _mixedBodies = 0;

  // The step. Lists keep their capacity from step to step, so that a settled scene allocates
  // nothing.
  std::uint64_t _step = 0;
  float _stepDt = 0.0f;
  bool _stepping = false;
  std::vector<ObjectWatch*> _movedObjects;              // Transforms changed since the last sync
  std::vector<BodyEntry*> _moves;                       // MovePosition/MoveRotation pending
  std::vector<BodyEntry*> _writeBacks;                  // poses to write to Transforms after the step
  std::vector<Anchor*> _active;                         // objects whose contacts Bullet processed this step
  std::vector<const btPersistentManifold*> _processed;  // their contact records
  btManifoldArray _manifoldScratch;

  // Pairs: stored between steps, and the step's work on the part that changed.
  std::vector<StoredPair> _stored;
  std::vector<std::uint32_t> _freeSlots;
  // Slots of stored pairs a behaviour hears, in pair order; thawed ones leave at the next step.
  std::vector<std::uint32_t> _heard;
  std::vector<std::uint32_t> _newHeard;
  std::vector<std::uint32_t> _heardMerge;
  std::vector<std::uint32_t> _scratchSlots;
  std::vector<Pair> _thawed;  // taken out of the store, sorted and merged at the step
  struct Recall {
    btCollisionObject* objects[2];
    std::size_t order;
  };
  std::vector<Recall> _recalls;
  struct Group {
    std::array<std::int64_t, 5> key;  // kind (triggers first), objects, colliders
    std::array<ColliderEntry*, 2> sides;
    std::array<Anchor*, 2> anchors;
    ContactRecord record;
    bool heard;
  };
  struct GroupOrder {
    std::array<std::int64_t, 5> key;
    std::uint32_t group;
  };
  std::vector<Group> _groups;
  std::vector<GroupOrder> _order;
  std::vector<FoundPair> _current;  // the changed part as found in this step, sorted
  std::vector<Anchor*> _scratchAnchors;

  std::vector<Event> _events;           // to deliver after the step
  std::vector<ContactPoint> _contacts;  // contact points the events refer to
  std::vector<Event> _delivering;       // the events being delivered (buffers swap)
  std::vector<ContactPoint> _deliveringContacts;
  using CollisionRecords = std::array<Collision, 2>;
  std::vector<std::unique_ptr<CollisionRecords>> _collisionRecords;  // by nesting of deliveries
  std::size_t _deliveryDepth = 0;
};

}  // namespace Engine::Detail
