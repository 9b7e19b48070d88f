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

void BulletWorld::CollectPairs() {
  struct Touch {
    bool trigger;
    std::array<std::int64_t, 2> objects;
    std::array<std::int64_t, 2> ids;
    std::array<const ColliderEntry*, 2> sides;
    const btManifoldPoint* point;
    bool flipped;  // the manifold's first object holds side 1
  };
  std::vector<Touch> touches;
  for (int i = 0; i < _dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      const ColliderEntry* a = ColliderAt(*m->getBody0(), point.m_index0);
      const ColliderEntry* b = ColliderAt(*m->getBody1(), point.m_index1);
      if (!a || !b) continue;
      bool trigger = a->trigger || b->trigger;
      // A trigger needs overlap; a collision counts from the contact offset on.
      if (point.getDistance() > (trigger ? 0.0f : _contactOffset)) continue;
      if (!Interacts(*a, *b, true)) continue;
      std::int64_t objectA = a->collider->sceneObject().GetInstanceID();
      std::int64_t objectB = b->collider->sceneObject().GetInstanceID();
      std::int64_t idA = a->collider->GetInstanceID();
      std::int64_t idB = b->collider->GetInstanceID();
      bool flipped = objectB < objectA || (objectB == objectA && idB < idA);
      if (flipped)
        touches.push_back({trigger, {objectB, objectA}, {idB, idA}, {b, a}, &point, true});
      else
        touches.push_back({trigger, {objectA, objectB}, {idA, idB}, {a, b}, &point, false});
    }
  }
  std::stable_sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
    if (x.trigger != y.trigger) return x.trigger;
    if (x.objects != y.objects) return x.objects < y.objects;
    return x.ids < y.ids;
  });

  _contacts.clear();
  std::vector<Pair> current;
  for (std::size_t i = 0; i < touches.size();) {
    const Touch& first = touches[i];
    Pair pair;
    pair.trigger = first.trigger;
    pair.objects = first.objects;
    pair.ids = first.ids;
    for (int s = 0; s < 2; ++s) {
      const ColliderEntry& side = *first.sides[static_cast<std::size_t>(s)];
      pair.sides[static_cast<std::size_t>(s)] = side.collider;
      pair.velocities[static_cast<std::size_t>(s)] = side.body ? side.body->stepVelocity : Vector3::zero();
    }
    pair.contactBegin = _contacts.size();
    for (; i < touches.size() && touches[i].trigger == first.trigger && touches[i].ids == first.ids; ++i) {
      if (first.trigger) continue;
      const btManifoldPoint& point = *touches[i].point;
      ContactPoint contact;
      contact.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal points towards the manifold's first object.
      contact.normal = FromBt(touches[i].flipped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
      contact.separation = point.getDistance();
      contact.thisCollider = first.sides[0]->collider;
      contact.otherCollider = first.sides[1]->collider;
      _contacts.push_back(contact);
    }
    pair.contactEnd = _contacts.size();
    current.push_back(std::move(pair));
  }

  _events.clear();
  std::size_t i = 0, j = 0;
  while (i < _pairs.size() || j < current.size()) {
    if (i < _pairs.size() && j < current.size() && _pairs[i].SameAs(current[j])) {
      _events.push_back({Phase::Stay, current[j]});
      ++i;
      ++j;
    } else if (j == current.size() || (i < _pairs.size() && _pairs[i] < current[j])) {
      Pair ended = _pairs[i++];
      ended.contactBegin = ended.contactEnd = 0;
      ended.velocities = {};
      _events.push_back({Phase::Exit, std::move(ended)});
    } else {
      _events.push_back({Phase::Enter, current[j++]});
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
    Collider* c = pair.sides[s].Get();
    if (!c) return;
    if (static_cast<int>(s) == skipSide) continue;
    SceneObject& o = c->sceneObject();
    receivers[count++] = {&o, s};
    if (Rigidbody* r = c->attachedRigidbody(); r && &r->sceneObject() != &o) receivers[count++] = {&r->sceneObject(), s};
  }
  std::sort(receivers.begin(), receivers.begin() + static_cast<std::ptrdiff_t>(count),
            [](const Receiver& a, const Receiver& b) { return a.object->GetInstanceID() < b.object->GetInstanceID(); });

  std::array<std::optional<Collision>, 2> collisions;
  auto collision = [&](std::size_t self) -> const Collision& {
    if (!collisions[self]) {
      Collision& c = collisions[self].emplace();
      Collider* other = pair.sides[1 - self].Get();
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
      Collider* other = pair.sides[1 - self].Get();
      if (!other || !pair.sides[self].Get()) return;
      if (pair.trigger) {
        switch (e.phase) {
          case Phase::Enter: Runtime::Invoke(*b, "OnTriggerEnter", [&] { b->OnTriggerEnter(*other); }); break;
          case Phase::Stay: Runtime::Invoke(*b, "OnTriggerStay", [&] { b->OnTriggerStay(*other); }); break;
          case Phase::Exit: Runtime::Invoke(*b, "OnTriggerExit", [&] { b->OnTriggerExit(*other); }); break;
        }
      } else {
        const Collision& c = collision(self);
        switch (e.phase) {
          case Phase::Enter: Runtime::Invoke(*b, "OnCollisionEnter", [&] { b->OnCollisionEnter(c); }); break;
          case Phase::Stay: Runtime::Invoke(*b, "OnCollisionStay", [&] { b->OnCollisionStay(c); }); break;
          case Phase::Exit: Runtime::Invoke(*b, "OnCollisionExit", [&] { b->OnCollisionExit(c); }); break;
        }
      }
    }
  }
}

}  // namespace Detail
}  // namespace Engine
