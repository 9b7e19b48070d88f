// Pairs of touching colliders after a step, and the trigger and collision callbacks they raise.
#include <algorithm>
#include <iterator>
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

// Runs fn on the object's own collider, or on a body's children until one returns true. Empty
// child slots are skipped, and an object of any other kind gives false.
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
// Deliver picks the entry by the numeric value of the event's phase, so the order here has to
// match the Phase values. The same goes for the collision table below.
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

// Components that are no longer alive do not count, so an object whose last behaviour is gone
// stops being a listener once the cached answer is worked out again.
bool HasBehaviour(const SceneObject& o) {
  for (const auto& c : o.components())
    if (c->IsAlive() && c->AsBehaviour()) return true;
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

// Compares from the first element on, and the first difference decides: (0, 9, 9, 9, 9) comes
// before (1, 2, 3, 4, 5). Equal keys give false both ways, as std::sort requires.
bool KeyLess(const std::array<std::int64_t, 5>& a, const std::array<std::int64_t, 5>& b) {
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return a[k] < b[k];
  return false;
}

}  // namespace

// Finds the collider a contact point belongs to from the child index Bullet stored with it.
// Callers must be ready for null, which stands for a foreign object, an index out of range or an
// empty child slot.
ColliderEntry* BulletWorld::ColliderAt(const btCollisionObject& o, int child) {
  if (o.getUserIndex() == kColliderObject) return static_cast<ColliderEntry*>(o.getUserPointer());
  if (o.getUserIndex() != kBodyObject) return nullptr;
  const auto& children = static_cast<const BodyEntry*>(o.getUserPointer())->children;
  // With one child the index is not looked at, since it need not number a child then: for a
  // triangle mesh it can be the number of a triangle.
  if (children.size() == 1) return children[0];
  if (child < 0 || static_cast<std::size_t>(child) >= children.size()) return nullptr;
  return children[static_cast<std::size_t>(child)];
}

bool BulletWorld::Interacts(const ColliderEntry& a, const ColliderEntry& b, bool checkLayers) const {
  if (!a.inWorld || !b.inWorld) return false;
  if (a.body == b.body) return false;  // one body, or two static colliders
  // At least one side must be a non-kinematic body, unless a trigger is involved. A kinematic
  // platform against a static wall is therefore no pair, but the same platform against a static
  // trigger is.
  bool dynamic = (a.body && !a.body->kinematic) || (b.body && !b.body->kinematic);
  if (!dynamic && !a.trigger && !b.trigger) return false;
  return !checkLayers || LayersCollide(a.layer, b.layer);
}

// True as soon as one collider of a and one of b interact, so a compound body is let through for
// the sake of a single child. Single points may then still have to be sorted out by
// DropMixedLayerContacts.
bool BulletWorld::ObjectsInteract(const btCollisionObject& a, const btCollisionObject& b, bool checkLayers) const {
  return AnyCollider(a, [&](const ColliderEntry& ca) {
    return AnyCollider(b, [&](const ColliderEntry& cb) { return Interacts(ca, cb, checkLayers); });
  });
}

void BulletWorld::DropMixedLayerContacts() {
  // Only the records Bullet refreshed in this step can hold new points.
  for (const btPersistentManifold* record : _processed) {
    auto* m = const_cast<btPersistentManifold*>(record);
    const btCollisionObject& o0 = *m->getBody0();
    const btCollisionObject& o1 = *m->getBody1();
    // Only a body whose children are on different layers needs the check point by point; other
    // records are left as they are.
    if (!HasMixedLayers(o0) && !HasMixedLayers(o1)) continue;
    // Runs backwards because Bullet fills the gap of a removed point with the last one. Counting
    // up would skip the point that was moved; counting down, that point has already been checked.
    for (int p = m->getNumContacts() - 1; p >= 0; --p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      const ColliderEntry* a = ColliderAt(o0, point.m_index0);
      const ColliderEntry* b = ColliderAt(o1, point.m_index1);
      if (!a || !b || !Interacts(*a, *b, true)) m->removeContactPoint(p);
    }
  }
}

// Tells whether a behaviour on the collider's own object, or on the object of its body, could
// receive its events. The answer is cached in the entry, and BehaviourActivated clears a cached
// "no" when a listener turns up.
bool BulletWorld::Listens(ColliderEntry& c) {
  if (!c.listensKnown) {
    const SceneObject& o = c.collider->sceneObject();
    const SceneObject* bodyObject = c.body ? &c.body->rigidbody->sceneObject() : nullptr;
    c.listens = HasBehaviour(o) || (bodyObject && bodyObject != &o && HasBehaviour(*bodyObject));
    c.listensKnown = true;
  }
  return c.listens;
}

void BulletWorld::BehaviourActivated(const Behaviour& b) {
  ObjectWatch* w = FindWatch(b.transform());
  if (!w) return;
  // A collider nobody heard gets a listener: its stored pairs are found again at the next step,
  // hearing their stays from then on.
  auto relisten = [&](ColliderEntry& c) {
    // A collider that is already heard keeps its stored pairs, since one more listener changes
    // nothing about how they are stored.
    if (c.listensKnown && c.listens) return;
    c.listensKnown = false;
    ThawCollider(c);
  };
  for (ColliderEntry* c : w->colliders) relisten(*c);
  // Listens also looks at the body's object, so a behaviour there is a new listener for every
  // collider of the body, including those on other objects.
  for (BodyEntry* body : w->bodies)
    for (ColliderEntry* c : body->colliders) relisten(*c);
}

// ---------------------------------------------------------------- stored pairs

Anchor* BulletWorld::AnchorOf(const btCollisionObject& o) {
  // The user pointer is a void pointer, so it has to be cast back to the exact entry type first.
  // Only the conversion from there to Anchor can adjust the address correctly.
  if (o.getUserIndex() == kColliderObject) return static_cast<ColliderEntry*>(o.getUserPointer());
  if (o.getUserIndex() == kBodyObject) return static_cast<BodyEntry*>(o.getUserPointer());
  return nullptr;
}

// Puts a pair into a free slot, or a new one, and hooks it into the lists of both its anchors.
// Slots are numbers rather than pointers because _stored may move its elements as it grows. A
// heard pair is also noted in _newHeard, which CollectPairs merges into _heard.
void BulletWorld::Store(const FoundPair& found) {
  std::uint32_t slot;
  if (_freeSlots.empty()) {
    slot = static_cast<std::uint32_t>(_stored.size());
    _stored.emplace_back();
  } else {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  }
  StoredPair& s = _stored[slot];
  s.pair = found.pair;
  s.record = found.record;
  s.oneRecord = found.oneRecord;
  s.used = true;
  Link(slot, 0);
  Link(slot, 1);
  s.inHeard = found.pair.heard;
  if (s.inHeard) _newHeard.push_back(slot);
}

// Puts the slot at the head of one anchor's doubly linked list. Each stored pair is in two such
// lists, one per side, and a neighbour may hold the same anchor on its other side. That is why
// SideOn is asked before a neighbour's links are written.
void BulletWorld::Link(std::uint32_t slot, int side) {
  StoredPair& s = _stored[slot];
  Anchor& a = *s.pair.anchors[static_cast<std::size_t>(side)];
  s.previous[static_cast<std::size_t>(side)] = kNone;
  s.next[static_cast<std::size_t>(side)] = a.first;
  if (a.first != kNone) {
    StoredPair& f = _stored[a.first];
    f.previous[static_cast<std::size_t>(f.SideOn(a))] = slot;
  }
  a.first = slot;
  ++a.pairCount;
}

// Undoes Link for one side in constant time. It finds the list through the pair's anchors, so the
// anchors must still exist and the slot must not have been given to another pair yet.
void BulletWorld::Unlink(std::uint32_t slot, int side) {
  StoredPair& s = _stored[slot];
  Anchor& a = *s.pair.anchors[static_cast<std::size_t>(side)];
  const std::uint32_t previous = s.previous[static_cast<std::size_t>(side)];
  const std::uint32_t next = s.next[static_cast<std::size_t>(side)];
  if (previous == kNone) {
    a.first = next;
  } else {
    StoredPair& p = _stored[previous];
    p.next[static_cast<std::size_t>(p.SideOn(a))] = next;
  }
  if (next != kNone) {
    StoredPair& n = _stored[next];
    n.previous[static_cast<std::size_t>(n.SideOn(a))] = previous;
  }
  --a.pairCount;
}

// Takes a pair out of storage and keeps a copy in _thawed, where CollectPairs compares it with
// what the step found: found again it is a stay, otherwise an exit. The slot number stays in
// _heard for now; clearing inHeard marks it for removal there.
void BulletWorld::Thaw(std::uint32_t slot) {
  StoredPair& s = _stored[slot];
  _thawed.push_back(s.pair);
  Unlink(slot, 0);
  Unlink(slot, 1);
  s.inHeard = false;
  s.used = false;
  _freeSlots.push_back(slot);
}

void BulletWorld::ThawAll(Anchor& a) {
  while (a.first != kNone) Thaw(a.first);
}

void BulletWorld::ThawBetween(Anchor& a, Anchor& b) {
  // Through the shorter list (a static ground may hold thousands).
  Anchor& near = a.pairCount <= b.pairCount ? a : b;
  const Anchor* far = &near == &a ? &b : &a;
  for (std::uint32_t slot = near.first; slot != kNone;) {
    const StoredPair& s = _stored[slot];
    // The next slot is read before Thaw, which takes the current one out of the list.
    const std::uint32_t next = s.next[static_cast<std::size_t>(s.SideOn(near))];
    if (s.pair.anchors[0] == far || s.pair.anchors[1] == far) Thaw(slot);
    slot = next;
  }
}

// A collider with its own Bullet object gives up all its stored pairs. One that is part of a body
// shares the body's list, so its pairs have to be picked out by collider id.
void BulletWorld::ThawCollider(ColliderEntry& c) {
  if (c.object) {
    ThawAll(c);
    return;
  }
  if (!c.body) return;
  // Every stored pair between the same two objects goes too, so that they are found again together.
  Anchor& body = *c.body;
  // The other sides are gathered before anything is thawed, since thawing changes the list being
  // walked. An anchor may be gathered twice; the second ThawBetween then finds nothing left.
  _scratchAnchors.clear();
  for (std::uint32_t slot = body.first; slot != kNone;) {
    const StoredPair& s = _stored[slot];
    const int side = s.SideOn(body);
    if (s.pair.ids[0] == c.colliderId || s.pair.ids[1] == c.colliderId)
      _scratchAnchors.push_back(s.pair.anchors[static_cast<std::size_t>(1 - side)]);
    slot = s.next[static_cast<std::size_t>(side)];
  }
  for (Anchor* other : _scratchAnchors) ThawBetween(body, *other);
}

// Notes, for each object pair Bullet handles during a step, which objects are awake and which
// contact records to read. CollectPairs works from these two lists, so pairs of sleeping objects
// cost nothing here.
void BulletWorld::PairProcessed(const btBroadphasePair& pair) {
  if (!_stepping) return;
  for (const btBroadphaseProxy* proxy : {pair.m_pProxy0, pair.m_pProxy1}) {
    const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Anchor* a = AnchorOf(o);
    // The step number stored in the anchor keeps an object with many pairs from entering _active
    // more than once. RecallUnprocessed reads the same mark later.
    if (a && o.isActive() && a->activeStep != _step) {
      a->activeStep = _step;
      _active.push_back(a);
    }
  }
  if (!pair.m_algorithm) return;
  // getAllContactManifolds appends to the array, so it has to be emptied for each pair.
  _manifoldScratch.resize(0);
  pair.m_algorithm->getAllContactManifolds(_manifoldScratch);
  for (int i = 0; i < _manifoldScratch.size(); ++i) _processed.push_back(_manifoldScratch[i]);
}

// A stored pair keeps a pointer to its contact record, and StoredStay reads contacts through it.
// Pairs between the two objects must leave storage when the record is cleared, or their stays
// would be built from outdated points.
void BulletWorld::ContactsCleared(const btPersistentManifold& manifold) {
  if (_closing) return;
  Anchor* a = AnchorOf(*manifold.getBody0());
  Anchor* b = AnchorOf(*manifold.getBody1());
  if (a && b) ThawBetween(*a, *b);
}

// Looks up the contact records of thawed pairs whose objects Bullet did not handle in this step
// and adds them to _processed. Without this, a touching pair at rest that was thawed for a new
// listener would look as if it had ended.
void BulletWorld::RecallUnprocessed() {
  // The current objects of each thawed pair's colliders; pairs of objects Bullet processed in this
  // step are already among the records to read, and a collider out of the world has no pairs.
  _recalls.clear();
  // Goes by index because ThawBetween below appends to _thawed, which may move its elements. The
  // pairs added that way are visited as well.
  for (std::size_t i = 0; i < _thawed.size(); ++i) {
    std::array<btCollisionObject*, 2> objects{};
    std::array<Anchor*, 2> anchors{};
    for (std::size_t k = 0; k < 2; ++k) {
      const ColliderEntry* e = Entry(*_thawed[i].sides[k]);
      if (!e || !e->inWorld) break;
      if (e->object) {
        objects[k] = e->object.get();
      } else if (e->body && e->child >= 0 && e->body->body) {
        objects[k] = e->body->body.get();
      } else {
        break;
      }
      anchors[k] = AnchorOf(*objects[k]);
    }
    if (!objects[0] || !objects[1] || anchors[0]->activeStep == _step || anchors[1]->activeStep == _step) continue;
    // Anything still stored between them is read again with them.
    ThawBetween(*anchors[0], *anchors[1]);
    // A fixed order within the pair makes (A, B) and (B, A) the same request, so the duplicate is
    // found below.
    if (objects[1] < objects[0]) std::swap(objects[0], objects[1]);
    _recalls.push_back({{objects[0], objects[1]}, _recalls.size()});
  }
  if (_recalls.empty()) return;
  // Each pair of objects once, in the order first asked for.
  std::sort(_recalls.begin(), _recalls.end(), [](const Recall& x, const Recall& y) {
    if (x.objects[0] != y.objects[0]) return std::less<>()(x.objects[0], y.objects[0]);
    if (x.objects[1] != y.objects[1]) return std::less<>()(x.objects[1], y.objects[1]);
    return x.order < y.order;
  });
  _recalls.erase(std::unique(_recalls.begin(), _recalls.end(),
                             [](const Recall& x, const Recall& y) {
                               return x.objects[0] == y.objects[0] && x.objects[1] == y.objects[1];
                             }),
                 _recalls.end());
  // The first sort was by address, which can differ between runs. Going back to the order of the
  // requests keeps the order of the records independent of memory layout.
  std::sort(_recalls.begin(), _recalls.end(), [](const Recall& x, const Recall& y) { return x.order < y.order; });
  btOverlappingPairCache& cache = *_broadphase->getOverlappingPairCache();
  for (const Recall& r : _recalls) {
    btBroadphasePair* pair = cache.findPair(r.objects[0]->getBroadphaseHandle(), r.objects[1]->getBroadphaseHandle());
    // Objects that no longer overlap in the broadphase have no pair here. Nothing is added for
    // them, so their thawed pair ends in an exit.
    if (!pair || !pair->m_algorithm) continue;
    _manifoldScratch.resize(0);
    pair->m_algorithm->getAllContactManifolds(_manifoldScratch);
    for (int i = 0; i < _manifoldScratch.size(); ++i) _processed.push_back(_manifoldScratch[i]);
  }
}

// Splits one contact record into groups, one for each pair of colliders in it, with a bit mask of
// the points that belong to the pair. CollectPairs later joins groups of the same pair that come
// from different records.
void BulletWorld::GroupContacts(const btPersistentManifold& m) {
  const btCollisionObject& o0 = *m.getBody0();
  const btCollisionObject& o1 = *m.getBody1();
  // With one collider on each side every point belongs to the same pair, so a pair that nobody
  // hears needs no more than one point.
  const bool onePair = SingleCollider(o0) && SingleCollider(o1);
  const std::size_t firstGroup = _groups.size();
  for (int p = 0; p < m.getNumContacts(); ++p) {
    const btManifoldPoint& point = m.getContactPoint(p);
    ColliderEntry* a = ColliderAt(o0, point.m_index0);
    ColliderEntry* b = ColliderAt(o1, point.m_index1);
    if (!a || !b) continue;
    bool trigger = a->trigger || b->trigger;
    // A trigger needs overlap; a collision counts from the contact offset on.
    if (point.getDistance() > (trigger ? 0.0f : _contactOffset)) continue;
    auto same =
        std::find_if(_groups.begin() + static_cast<std::ptrdiff_t>(firstGroup), _groups.end(), [&](const Group& g) {
          // The sides of a flipped group were swapped when it was made, so they are swapped back
          // here to compare them in the record's own order.
          return g.sides[g.record.flipped ? 1 : 0] == a && g.sides[g.record.flipped ? 0 : 1] == b;
        });
    if (same != _groups.end()) {
      // One bit per point: a pair that owns points 0 and 2 has the mask 1 + 4 = 5.
      same->record.points |= 1u << p;
      continue;
    }
    if (!Interacts(*a, *b, true)) {
      // With one collider on each side the remaining points would fail the same test.
      if (onePair) break;
      continue;
    }
    std::array<Anchor*, 2> anchors{AnchorOf(o0), AnchorOf(o1)};
    // The side with the lower object id comes first, then the one with the lower collider id.
    // Bullet may list the two objects either way round, and this gives the pair one key in every
    // step: objects 7 and 3 are stored as 3 and 7, with flipped set.
    bool flipped = b->objectId < a->objectId || (b->objectId == a->objectId && b->colliderId < a->colliderId);
    if (flipped) {
      std::swap(a, b);
      std::swap(anchors[0], anchors[1]);
    }
    // The kind leads the key, so triggers sort before collisions. If a collider turns into a
    // trigger while touching, the old pair is not found again and ends, and one of the other kind
    // begins.
    std::int64_t kind = trigger ? 0 : 1;
    bool heard = Listens(*a) || Listens(*b);
    _groups.push_back({{kind, a->objectId, b->objectId, a->colliderId, b->colliderId},
                       {a, b},
                       anchors,
                       {&m, 1u << p, flipped},
                       heard});
    if (onePair && !heard) break;
  }
}

void BulletWorld::AppendContacts(const ContactRecord& record, Collider* self, Collider* other) {
  const btPersistentManifold& m = *record.manifold;
  for (int p = 0; p < m.getNumContacts(); ++p) {
    // A compound body's record can mix points of several collider pairs; only those in this pair's
    // mask are taken.
    if ((record.points & (1u << p)) == 0) continue;
    const btManifoldPoint& point = m.getContactPoint(p);
    ContactPoint contact;
    contact.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points towards the manifold's first object.
    contact.normal = FromBt(record.flipped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
    contact.separation = point.getDistance();
    contact.thisCollider = self;
    contact.otherCollider = other;
    _contacts.push_back(contact);
  }
}

// Queues the stay of a heard pair that was left in storage. Its contact points are read afresh
// from the stored record, and the event refers to them by their range in _contacts.
void BulletWorld::StoredStay(const StoredPair& s) {
  Pair pair = s.pair;
  // Neither side was awake as the step began.
  pair.velocities = {};
  pair.contactBegin = _contacts.size();
  if (!pair.trigger) AppendContacts(s.record, pair.sides[0], pair.sides[1]);
  pair.contactEnd = _contacts.size();
  _events.emplace_back(Phase::Stay, pair);
}

// Turns the step's contact records into enter, stay and exit events. Changed pairs are thawed,
// found again and compared with their old copies, then put back into storage. The order matters:
// all thawing has to be over before _heard is cleaned and the comparison starts.
void BulletWorld::CollectPairs() {
  // The part that changed: the stored pairs of objects whose contacts Bullet processed, and those
  // already taken out (their contacts went, or a listener arrived). A heard pair found in more than
  // one contact record (a compound body's) is found again too. Everything else stays stored.
  for (Anchor* a : _active) ThawAll(*a);
  _scratchSlots.clear();
  for (std::uint32_t slot : _heard)
    if (_stored[slot].inHeard && !_stored[slot].oneRecord) _scratchSlots.push_back(slot);
  // inHeard is tested again because thawing an earlier slot may have taken this one along, when
  // both lie between the same two objects. A stored pair keeps only its first record, so a stay
  // built from storage would miss the points of the others.
  for (std::uint32_t slot : _scratchSlots)
    if (_stored[slot].inHeard) ThawBetween(*_stored[slot].pair.anchors[0], *_stored[slot].pair.anchors[1]);
  RecallUnprocessed();
  // Must come before Store reuses the freed slots. Otherwise an old number left in _heard would
  // name a different pair.
  _heard.erase(std::remove_if(_heard.begin(), _heard.end(), [&](std::uint32_t slot) { return !_stored[slot].inHeard; }),
               _heard.end());

  _groups.clear();
  for (const btPersistentManifold* m : _processed) GroupContacts(*m);
  // Sort keys side by side with the group index (which keeps equal keys in record order).
  _order.clear();
  for (std::uint32_t k = 0; k < _groups.size(); ++k) _order.push_back({_groups[k].key, k});
  std::sort(_order.begin(), _order.end(), [](const GroupOrder& x, const GroupOrder& y) {
    if (KeyLess(x.key, y.key)) return true;
    if (KeyLess(y.key, x.key)) return false;
    return x.group < y.group;
  });

  _contacts.clear();
  _current.clear();
  for (std::size_t i = 0; i < _order.size();) {
    const GroupOrder& firstOrder = _order[i];
    const Group& first = _groups[firstOrder.group];
    FoundPair& found = _current.emplace_back();
    Pair& pair = found.pair;
    // The key holds kind, two object ids and two collider ids, in the order GroupContacts wrote
    // them.
    pair.trigger = first.key[0] == 0;
    pair.objects = {first.key[1], first.key[2]};
    pair.ids = {first.key[3], first.key[4]};
    pair.anchors = first.anchors;
    for (std::size_t s = 0; s < 2; ++s) {
      const ColliderEntry& side = *first.sides[s];
      pair.sides[s] = side.collider;
      pair.velocities[s] = side.body ? StepVelocity(*side.body) : Vector3::zero();
    }
    pair.heard = first.heard;
    found.record = first.record;
    pair.contactBegin = _contacts.size();
    // Equal keys are neighbours after the sort, so this run takes in every record of the same
    // pair, and its contacts end up side by side in _contacts.
    for (; i < _order.size() && _order[i].key == firstOrder.key; ++i) {
      const Group& g = _groups[_order[i].group];
      found.oneRecord = found.oneRecord && g.record.manifold == first.record.manifold;
      if (!pair.trigger && pair.heard) AppendContacts(g.record, pair.sides[0], pair.sides[1]);
    }
    pair.contactEnd = _contacts.size();
  }

  // Merge what was and what is of the changed part, with the stays of heard pairs that stayed
  // stored, into one list in pair order.
  std::sort(_thawed.begin(), _thawed.end());
  _events.clear();
  std::size_t heard = 0;
  // Queues the stays of pairs still in storage that come before the bound, or all that are left
  // when there is none. It relies on _heard being in pair order and never goes back, so each stay
  // is queued once.
  auto storedStaysBefore = [&](const Pair* bound) {
    for (; heard < _heard.size() && (!bound || _stored[_heard[heard]].pair < *bound); ++heard)
      StoredStay(_stored[_heard[heard]]);
  };
  std::size_t i = 0, j = 0;
  // Walks two sorted lists together. With A and C from before and B and C now, it gives exit A,
  // enter B and stay C.
  while (i < _thawed.size() || j < _current.size()) {
    if (i < _thawed.size() && j < _current.size() && _thawed[i].SameAs(_current[j].pair)) {
      storedStaysBefore(&_current[j].pair);
      if (_current[j].pair.heard) _events.emplace_back(Phase::Stay, _current[j].pair);
      ++i;
      ++j;
    } else if (j == _current.size() || (i < _thawed.size() && _thawed[i] < _current[j].pair)) {
      storedStaysBefore(&_thawed[i]);
      Pair ended = _thawed[i++];
      // The copied range points into the contact buffer of an earlier step, so it is emptied. An
      // exit reports neither contacts nor a velocity.
      ended.contactBegin = ended.contactEnd = 0;
      ended.velocities = {};
      // Exits are queued whether or not the pair was heard, unlike enters and stays.
      _events.emplace_back(Phase::Exit, ended);
    } else {
      storedStaysBefore(&_current[j].pair);
      if (_current[j].pair.heard) _events.emplace_back(Phase::Enter, _current[j].pair);
      ++j;
    }
  }
  storedStaysBefore(nullptr);

  _newHeard.clear();
  for (const FoundPair& found : _current) Store(found);
  if (!_newHeard.empty()) {
    _heardMerge.clear();
    // Both inputs must be in pair order for the merge. _newHeard is, because Store ran through
    // _current in that order.
    std::merge(_heard.begin(), _heard.end(), _newHeard.begin(), _newHeard.end(), std::back_inserter(_heardMerge),
               [&](std::uint32_t x, std::uint32_t y) { return _stored[x].pair < _stored[y].pair; });
    std::swap(_heard, _heardMerge);
  }
  _thawed.clear();
  _active.clear();
  _processed.clear();
}

void BulletWorld::DeliverEvents() {
  // The buffers swap rather than move, so that both keep their capacity.
  std::swap(_events, _delivering);
  // The events refer to contacts by index, so the two buffers have to change places together.
  std::swap(_contacts, _deliveringContacts);
  _events.clear();
  _contacts.clear();
  for (const Event& e : _delivering) Deliver(e, _deliveringContacts);
  _delivering.clear();
  _deliveringContacts.clear();
}

// Calls the behaviours on both sides of one event: those on each collider's object and, if it is a
// different one, on its body's object. Objects on skipSide are not called, but their collider must
// still exist, since the other side is told about it.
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
    // A body on the collider's own object is left out, or its behaviours would be called twice.
    if (Rigidbody* r = c->attachedRigidbody(); r && &r->sceneObject() != &o)
      receivers[count++] = {&r->sceneObject(), s};
  }
  // Objects in creation order (at most four: an insertion sort).
  auto earlier = [&](std::size_t x, std::size_t y) {
    return receivers[x].object->GetInstanceID() < receivers[y].object->GetInstanceID();
  };
  for (std::size_t a = 1; a < count; ++a)
    for (std::size_t b = a; b > 0 && earlier(b, b - 1); --b) std::swap(receivers[b], receivers[b - 1]);

  // The world's own Collision records, one pair per level of nesting (a callback may destroy a
  // collider, whose exits go out at once), so that their contact lists keep their capacity.
  if (_deliveryDepth == _collisionRecords.size()) _collisionRecords.push_back(std::make_unique<CollisionRecords>());
  // This reference outlasts nested deliveries: the list holds pointers, so growing it does not
  // move the records themselves.
  CollisionRecords& records = *_collisionRecords[_deliveryDepth];
  // Takes the depth back on every way out, including the early returns below and an exception.
  struct Nesting {
    std::size_t& depth;
    explicit Nesting(std::size_t& d) : depth(d) { ++depth; }
    ~Nesting() { --depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
  } nesting(_deliveryDepth);
  std::array<bool, 2> built{};
  // Builds the Collision for one side on first use and shares it among all behaviours of that
  // side. The loop below checks that both colliders still exist just before calling it, so the
  // other side is not null here.
  auto collision = [&](std::size_t self) -> const Collision& {
    Collision& c = records[self];
    if (!built[self]) {
      built[self] = true;
      c.contacts.clear();
      Collider* other = e.sides[1 - self].Get();
      c.collider = other;
      c.rigidbody = other->attachedRigidbody();
      c.transform = c.rigidbody ? &c.rigidbody->transform() : &other->transform();
      // Seen from this side: if it moves at (3, 0, 0) towards a static collider, the value is (-3,
      // 0, 0).
      c.relativeVelocity = pair.velocities[1 - self] - pair.velocities[self];
      for (std::size_t k = pair.contactBegin; k < pair.contactEnd; ++k) {
        ContactPoint point = contacts[k];
        // Contacts are kept from the view of side 0. For side 1 the normal is reversed and the two
        // colliders trade places.
        if (self == 1) {
          point.normal = -point.normal;
          std::swap(point.thisCollider, point.otherCollider);
        }
        c.contacts.push_back(point);
      }
    }
    return c;
  };

  for (std::size_t k = 0; k < count; ++k) {
    SceneObject& o = *receivers[k].object;
    std::size_t self = receivers[k].side;
    const auto& components = o.components();
    // n is fixed beforehand, so components added by a callback do not get this event. The second
    // test covers callbacks that remove some.
    for (std::size_t i = 0, n = components.size(); i < n && i < components.size(); ++i) {
      // Asked again before each component, because the previous callback may have destroyed or
      // deactivated the object. The other receivers still get their turn.
      if (!o.IsAlive() || !o.activeInHierarchy()) break;
      Behaviour* b = components[i]->AsBehaviour();
      if (!b || !b->IsAlive()) continue;
      Collider* other = e.sides[1 - self].Get();
      // If a callback destroyed either collider, the rest of the event is dropped for all
      // receivers.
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
