// Pairs of touching colliders after a step, and the trigger and collision callbacks they raise.
#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Physics/BulletWorld.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Transform.h"

namespace Engine {

const ContactPoint& Collision::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) throw std::out_of_range("Collision.GetContact: index out of range");
  return contacts[static_cast<std::size_t>(index)];
}

namespace Detail {

namespace {

template <class F>
bool AnyCollider(const btCollisionObject& o, F&& fn) {
  if (o.getUserIndex() == kColliderObject) return fn(*static_cast<const ColliderEntry*>(o.getUserPointer()));
  if (o.getUserIndex() != kBodyObject) return false;
  for (const ColliderEntry* c : static_cast<const BodyEntry*>(o.getUserPointer())->children)
    if (c && fn(*c)) return true;
  return false;
}

// Callbacks by phase (Enter, Stay, Exit), with the names the log gives them.
struct TriggerCallback {
  const char* name;
  void (Behaviour::*call)(Collider&);
};
constexpr TriggerCallback kTriggerCallbacks[] = {{"OnTriggerEnter", &Behaviour::OnTriggerEnter},
                                                 {"OnTriggerStay", &Behaviour::OnTriggerStay},
                                                 {"OnTriggerExit", &Behaviour::OnTriggerExit}};
struct CollisionCallback {
  const char* name;
  void (Behaviour::*call)(const Collision&);
};
constexpr CollisionCallback kCollisionCallbacks[] = {{"OnCollisionEnter", &Behaviour::OnCollisionEnter},
                                                     {"OnCollisionStay", &Behaviour::OnCollisionStay},
                                                     {"OnCollisionExit", &Behaviour::OnCollisionExit}};

bool HasBehaviour(const SceneObject& o) {
  for (const auto& c : o.components())
    if (c->IsAlive() && dynamic_cast<const Behaviour*>(c.get())) return true;
  return false;
}

// Whether every contact on the object belongs to the same collider.
bool SingleCollider(const btCollisionObject& o) {
  return o.getUserIndex() == kColliderObject ||
         (o.getUserIndex() == kBodyObject && static_cast<const BodyEntry*>(o.getUserPointer())->children.size() <= 1);
}

bool HasMixedLayers(const btCollisionObject& o) {
  return o.getUserIndex() == kBodyObject && static_cast<const BodyEntry*>(o.getUserPointer())->mixedLayers;
}

}  // namespace

ColliderEntry* BulletWorld::ColliderAt(const btCollisionObject& o, int child) {
  if (o.getUserIndex() == kColliderObject) return static_cast<ColliderEntry*>(o.getUserPointer());
  if (o.getUserIndex() != kBodyObject) return nullptr;
  const auto& children = static_cast<const BodyEntry*>(o.getUserPointer())->children;
  if (children.size() == 1) return children[0];
  if (child < 0 || static_cast<std::size_t>(child) >= children.size()) return nullptr;
  return children[static_cast<std::size_t>(child)];
}

bool BulletWorld::Interacts(const ColliderEntry& a, const ColliderEntry& b, bool checkLayers) const {
  if (!a.inWorld || !b.inWorld) return false;
  if (a.body == b.body) return false;  // one body, or two static colliders
  bool dynamic = (a.body && !a.body->kinematic) || (b.body && !b.body->kinematic);
  if (!dynamic && !a.trigger && !b.trigger) return false;
  return !checkLayers || LayersCollide(a.layer, b.layer);
}

bool BulletWorld::ObjectsInteract(const btCollisionObject& a, const btCollisionObject& b, bool checkLayers) const {
  return AnyCollider(a, [&](const ColliderEntry& ca) {
    return AnyCollider(b, [&](const ColliderEntry& cb) { return Interacts(ca, cb, checkLayers); });
  });
}

void BulletWorld::DropMixedLayerContacts() {
  for (int i = 0; i < _dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject& o0 = *m->getBody0();
    const btCollisionObject& o1 = *m->getBody1();
    if (!HasMixedLayers(o0) && !HasMixedLayers(o1)) continue;
    for (int p = m->getNumContacts() - 1; p >= 0; --p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      const ColliderEntry* a = ColliderAt(o0, point.m_index0);
      const ColliderEntry* b = ColliderAt(o1, point.m_index1);
      if (!a || !b || !Interacts(*a, *b, true)) m->removeContactPoint(p);
    }
  }
}

bool BulletWorld::Listens(ColliderEntry& c) {
  if (c.listensAsOf != _behaviourGeneration) {
    const SceneObject& o = c.collider->sceneObject();
    const SceneObject* bodyObject = c.body ? &c.body->rigidbody->sceneObject() : nullptr;
    c.listens = HasBehaviour(o) || (bodyObject && bodyObject != &o && HasBehaviour(*bodyObject));
    c.listensAsOf = _behaviourGeneration;
  }
  return c.listens;
}

void BulletWorld::CollectPairs() {
  // The accepted points of one manifold that belong to one collider pair (Bullet keeps at most
  // four points per manifold), with the pair's sort key: triggers first, then creation order.
  struct Group {
    std::array<std::int64_t, 5> key;  // kind (triggers first), objects, colliders
    std::array<ColliderEntry*, 2> sides;
    const btPersistentManifold* manifold;
    unsigned points;
    bool flipped;  // the manifold's first object holds side 1
    bool heard;
  };
  std::vector<Group> groups;
  groups.reserve(static_cast<std::size_t>(_dispatcher->getNumManifolds()));
  for (int i = 0; i < _dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject& o0 = *m->getBody0();
    const btCollisionObject& o1 = *m->getBody1();
    // With one collider on each side every point belongs to the same pair, so a pair that nobody
    // hears needs no more than one point.
    const bool onePair = SingleCollider(o0) && SingleCollider(o1);
    const std::size_t firstGroup = groups.size();
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      ColliderEntry* a = ColliderAt(o0, point.m_index0);
      ColliderEntry* b = ColliderAt(o1, point.m_index1);
      if (!a || !b) continue;
      bool trigger = a->trigger || b->trigger;
      // A trigger needs overlap; a collision counts from the contact offset on.
      if (point.getDistance() > (trigger ? 0.0f : _contactOffset)) continue;
      auto same = std::find_if(
          groups.begin() + static_cast<std::ptrdiff_t>(firstGroup), groups.end(),
          [&](const Group& g) { return g.sides[g.flipped ? 1 : 0] == a && g.sides[g.flipped ? 0 : 1] == b; });
      if (same != groups.end()) {
        same->points |= 1u << p;
        continue;
      }
      if (!Interacts(*a, *b, true)) {
        if (onePair) break;
        continue;
      }
      bool flipped = b->objectId < a->objectId || (b->objectId == a->objectId && b->colliderId < a->colliderId);
      if (flipped) std::swap(a, b);
      std::int64_t kind = trigger ? 0 : 1;
      bool heard = Listens(*a) || Listens(*b);
      groups.push_back(
          {{kind, a->objectId, b->objectId, a->colliderId, b->colliderId}, {a, b}, m, 1u << p, flipped, heard});
      if (onePair && !heard) break;
    }
  }
  // Sort keys side by side with the group index (which keeps equal keys in manifold order).
  struct Order {
    std::array<std::int64_t, 5> key;
    std::uint32_t group;
    bool operator<(const Order& o) const {
      for (std::size_t k = 0; k < key.size(); ++k)
        if (key[k] != o.key[k]) return key[k] < o.key[k];
      return group < o.group;
    }
    bool SamePair(const Order& o) const {
      for (std::size_t k = 0; k < key.size(); ++k)
        if (key[k] != o.key[k]) return false;
      return true;
    }
  };
  std::vector<Order> order;
  order.reserve(groups.size());
  for (std::uint32_t k = 0; k < groups.size(); ++k) order.push_back({groups[k].key, k});
  std::sort(order.begin(), order.end());

  _contacts.clear();
  std::vector<Pair> current;
  current.reserve(_pairs.size());
  for (std::size_t i = 0; i < order.size();) {
    const Order& firstOrder = order[i];
    const Group& first = groups[firstOrder.group];
    Pair pair;
    pair.trigger = first.key[0] == 0;
    pair.objects = {first.key[1], first.key[2]};
    pair.ids = {first.key[3], first.key[4]};
    for (std::size_t s = 0; s < 2; ++s) {
      const ColliderEntry& side = *first.sides[s];
      pair.sides[s] = side.collider;
      pair.velocities[s] = side.body ? side.body->stepVelocity : Vector3::zero();
    }
    pair.heard = first.heard;
    pair.contactBegin = _contacts.size();
    for (; i < order.size() && order[i].SamePair(firstOrder); ++i) {
      if (pair.trigger || !pair.heard) continue;
      const Group& g = groups[order[i].group];
      for (int p = 0; p < g.manifold->getNumContacts(); ++p) {
        if ((g.points & (1u << p)) == 0) continue;
        const btManifoldPoint& point = g.manifold->getContactPoint(p);
        ContactPoint contact;
        contact.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points towards the manifold's first object.
        contact.normal = FromBt(g.flipped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
        contact.separation = point.getDistance();
        contact.thisCollider = first.sides[0]->collider;
        contact.otherCollider = first.sides[1]->collider;
        _contacts.push_back(contact);
      }
    }
    pair.contactEnd = _contacts.size();
    current.push_back(std::move(pair));
  }

  _events.clear();
  std::size_t i = 0, j = 0;
  while (i < _pairs.size() || j < current.size()) {
    if (i < _pairs.size() && j < current.size() && _pairs[i].SameAs(current[j])) {
      if (current[j].heard) _events.emplace_back(Phase::Stay, current[j]);
      ++i;
      ++j;
    } else if (j == current.size() || (i < _pairs.size() && _pairs[i] < current[j])) {
      Pair ended = _pairs[i++];
      ended.contactBegin = ended.contactEnd = 0;
      ended.velocities = {};
      _events.emplace_back(Phase::Exit, ended);
    } else {
      if (current[j].heard) _events.emplace_back(Phase::Enter, current[j]);
      ++j;
    }
  }
  _pairs = std::move(current);
}

void BulletWorld::DeliverEvents() {
  std::vector<Event> events = std::move(_events);
  _events.clear();
  std::vector<ContactPoint> contacts = std::move(_contacts);
  _contacts.clear();
  for (const Event& e : events) Deliver(e, contacts);
}

void BulletWorld::Deliver(const Event& e, const std::vector<ContactPoint>& contacts, int skipSide) {
  const Pair& pair = e.pair;
  struct Receiver {
    SceneObject* object;
    std::size_t side;
  };
  std::array<Receiver, 4> receivers{};
  std::size_t count = 0;
  for (std::size_t s = 0; s < 2; ++s) {
    Collider* c = e.sides[s].Get();
    if (!c) return;
    if (static_cast<int>(s) == skipSide) continue;
    SceneObject& o = c->sceneObject();
    receivers[count++] = {&o, s};
    if (Rigidbody* r = c->attachedRigidbody(); r && &r->sceneObject() != &o)
      receivers[count++] = {&r->sceneObject(), s};
  }
  // Objects in creation order (at most four: an insertion sort).
  auto earlier = [&](std::size_t x, std::size_t y) {
    return receivers[x].object->GetInstanceID() < receivers[y].object->GetInstanceID();
  };
  for (std::size_t a = 1; a < count; ++a)
    for (std::size_t b = a; b > 0 && earlier(b, b - 1); --b) std::swap(receivers[b], receivers[b - 1]);

  std::array<std::optional<Collision>, 2> collisions;
  auto collision = [&](std::size_t self) -> const Collision& {
    if (!collisions[self]) {
      Collision& c = collisions[self].emplace();
      Collider* other = e.sides[1 - self].Get();
      c.collider = other;
      c.rigidbody = other->attachedRigidbody();
      c.transform = c.rigidbody ? &c.rigidbody->transform() : &other->transform();
      c.relativeVelocity = pair.velocities[1 - self] - pair.velocities[self];
      for (std::size_t k = pair.contactBegin; k < pair.contactEnd; ++k) {
        ContactPoint point = contacts[k];
        if (self == 1) {
          point.normal = -point.normal;
          std::swap(point.thisCollider, point.otherCollider);
        }
        c.contacts.push_back(point);
      }
    }
    return *collisions[self];
  };

  for (std::size_t k = 0; k < count; ++k) {
    SceneObject& o = *receivers[k].object;
    std::size_t self = receivers[k].side;
    const auto& components = o.components();
    for (std::size_t i = 0, n = components.size(); i < n && i < components.size(); ++i) {
      if (!o.IsAlive() || !o.activeInHierarchy()) break;
      auto* b = dynamic_cast<Behaviour*>(components[i].get());
      if (!b || !b->IsAlive()) continue;
      Collider* other = e.sides[1 - self].Get();
      if (!other || !e.sides[self].Get()) return;
      const auto phase = static_cast<std::size_t>(e.phase);
      if (pair.trigger) {
        Runtime::Invoke(*b, kTriggerCallbacks[phase].name, [&] { (b->*kTriggerCallbacks[phase].call)(*other); });
      } else {
        const Collision& c = collision(self);
        Runtime::Invoke(*b, kCollisionCallbacks[phase].name, [&] { (b->*kCollisionCallbacks[phase].call)(c); });
      }
    }
  }
}

}  // namespace Detail
}  // namespace Engine
