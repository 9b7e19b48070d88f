/*
 * Stores local position, rotation and scale and works out world values on demand by walking up the
 * parent chain; nothing is cached. World setters convert into the parent's space and store local
 * values again. Changes of value or parent end in MarkChanged, which stamps the transform and its
 * descendants with new versions and tells their watches. SetParent keeps both sides of the link,
 * the child's parent pointer and the parent's child list, in step.
 */
#include "Platform/Engine/Transform.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/SceneObject.h"

namespace Engine {

namespace {
// One counter for all transforms, so a later change has a higher number even on a different
// transform.
std::uint64_t g_transformVersion = 1;

// A parent axis scaled to 0 has no inverse; the local scale becomes 0 there instead of infinity.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

// Descendants are marked too because their world values depend on this one, so a change near the
// root costs time in proportion to the whole subtree.
void Transform::MarkChanged() {
  _hasChanged = true;
  _version = ++g_transformVersion;
  if (_watch) _watch->TransformChanged();
  for (Transform* child : _children) child->MarkChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // A loop in the hierarchy would make the walks up the parent chain endless.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("Transform.SetParent: '" + name() + "' cannot become a child of its own descendant");
    return;
  }
  if (parent && parent->sceneObject().isPrototype() != sceneObject().isPrototype()) {
    Log::Error("Transform.SetParent: a template's prototype and a scene object cannot be joined ('" + name() + "')");
    return;
  }
  Vector3 worldPos;
  Quaternion worldRot;
  Vector3 worldScale;
  // World values must be read while the old parent is still linked.
  if (worldPositionStays) {
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }
  // Taken before the link changes, so the runtime can compare it with the state under the new
  // parent.
  bool wasActive = sceneObject().activeInHierarchy();
  // A child that becomes a root stays in its former root's scene.
  if (!parent && _parent) sceneObject()._scene = root().sceneObject()._scene;
  if (_parent) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  _parent = parent;
  // A new child goes last among its siblings.
  if (_parent) _parent->_children.push_back(this);
  if (worldPositionStays) {
    // Solves for the local values that give the saved world values under the new parent. World
    // scale 4 under a parent of scale 2 gives local scale 2.
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPos) : worldPos;
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * worldRot : worldRot;
    Vector3 ps = _parent ? _parent->lossyScale() : Vector3::one();
    _localScale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
  }
  MarkChanged();
  // The runtime hears of the move last, when links, values and versions are all up to date.
  if (auto* rt = Runtime::TryCurrent(); rt && IsAlive()) rt->OnParentChanged(sceneObject(), wasActive);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return _children[static_cast<std::size_t>(index)];
}

// For a root, the index is its rank among live roots of the same kind, prototypes or scene
// objects, in the runtime's object order. A root that is not listed, or no runtime, gives 0.
int Transform::GetSiblingIndex() const {
  if (_parent) {
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
  }
  int index = 0;
  if (auto* rt = Runtime::TryCurrent())
    for (const auto& o : rt->objects()) {
      if (&o->transform() == this) return index;
      if (o->IsAlive() && !o->transform().parent() && o->isPrototype() == sceneObject().isPrototype()) ++index;
    }
  return 0;
}

// The index counts places after this transform has been taken out. In [A, B, C], moving A to 3
// clamps to 2 and gives [B, C, A]. Roots have no list here and are left alone.
void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& s = _parent->_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Each name takes the first live child that has it, without going back to try a namesake: for
// "A/B" with two children named A, only the first is searched for B. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* child : current->_children)
      if (child->IsAlive() && child->name() == segment) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

void Transform::DetachChildren() {
  // SetParent removes each child from _children, so the loop needs its own copy.
  auto kids = _children;
  for (Transform* child : kids) child->SetParent(nullptr, true);
}

void Transform::SetLocalPosition(Vector3 p) {
  _localPosition = p;
  MarkChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
  _localRotation = Quaternion::Normalize(q);
  MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
  _localScale = s;
  MarkChanged();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
  // Both values are stored before one MarkChanged, so watches are told once, not twice.
  _localPosition = p;
  _localRotation = Quaternion::Normalize(q);
  MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
  // The parent's matrix stands on the left: a point passes through the local values first, then
  // each ancestor's.
  return _parent ? _parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  // The transform's own rotation and scale do not move its origin, so the parent's matrix is
  // enough.
  return _parent ? _parent->localToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 p) {
  _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
  MarkChanged();
}

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(Quaternion q) {
  q = Quaternion::Normalize(q);
  // rotation() multiplies parent by local, so the parent's inverse goes in front. Normalizing
  // keeps rounding errors from building up over repeated sets.
  _localRotation = _parent ? Quaternion::Normalize(Quaternion::Inverse(_parent->rotation()) * q) : q;
  MarkChanged();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

// Multiplies the scales axis by axis and ignores rotations between levels, so it is only
// approximate when a rotated child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  // Self turns the translation by the world rotation but does not scale it, so the distance is in
  // world units either way.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  Quaternion r = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    SetLocalRotation(_localRotation * r);
  } else {
    Quaternion cur = rotation();
    // Multiplies out to r * cur, a turn about the world axes applied after the current rotation.
    SetRotation(cur * (Quaternion::Inverse(cur) * r * cur));
  }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
  SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

// Swings the position around the point and turns the object by the same angle. Half a turn about
// the y axis through the origin takes (1,0,0) to (-1,0,0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  Vector3 offset = position() - point;
  SetPosition(point + q * offset);
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 dir = worldPosition - position();
  // Closer than about a millionth of a unit there is no usable direction, so the rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// Puts this transform in the other's place: children point here, and the parent's list keeps the
// same slot, so sibling order holds. The other ends with no parent, children or watch.
void Transform::AdoptFrom(Transform& other) {
  _localPosition = other._localPosition;
  _localRotation = other._localRotation;
  _localScale = other._localScale;
  _parent = other._parent;
  _children = std::move(other._children);
  other._children.clear();
  for (Transform* child : _children) child->_parent = this;
  if (_parent)
    for (Transform*& sibling : _parent->_children)
      if (sibling == &other) sibling = this;
  other._parent = nullptr;
  // The watch moves over before MarkChanged, so it hears of the swap.
  _watch = other._watch;
  other._watch = nullptr;
  MarkChanged();
}

}  // namespace Engine
