/*
 * Walks a transform hierarchy to search, change or empty it, and edits single axes of positions,
 * angles and scales. The name searches hand a small name test to FindFirst, which stops at the
 * first match, or to CollectTopmost, which gathers matches; the tag searches share CollectTagged,
 * and recursive changes go through VisitAll. The per-axis functions are one-line calls to Replace
 * or Increase with a matching getter and setter pair. Nothing is stored between calls, and the
 * pointers handed back refer to the objects in the hierarchy, not to copies.
 */
#include "UtilityFramework/Extensions/TransformExtension.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Quaternion.h"
#include "UtilityFramework/Maths/MathUtils.h"

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Lower-cases byte by byte, so in the default C locale only the ASCII letters change and the bytes
// of a multi-byte UTF-8 letter stay as they are.
std::string Lower(std::string_view text) {
  std::string lowered(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char above 127 can be.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// An empty part is found at position 0, so it matches any name; StartsWith behaves the same way
// for an empty start.
bool Contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }
bool StartsWith(std::string_view name, std::string_view start) { return name.starts_with(start); }

// The first descendant, depth-first, that matches.
template <class Match>
Transform* FindFirst(const Transform& parent, const Match& match) {
  // Each child is tested before its own subtree, and a subtree is searched to the bottom before
  // the next sibling is looked at. A deep match under the first child therefore wins over a direct
  // match on the second.
  for (Transform* child : parent.children()) {
    if (match(*child)) return child;
    if (Transform* found = FindFirst(*child, match)) return found;
  }
  return nullptr;
}

// Every matching descendant, depth-first, not looking below a match.
template <class Match>
void CollectTopmost(const Transform& parent, const Match& match, std::vector<Transform*>& out) {
  for (Transform* child : parent.children()) {
    // A matching child ends the descent on that branch: with "item" containing "item_icon", a
    // search for "item" yields only the outer one.
    if (match(*child))
      out.push_back(child);
    else
      CollectTopmost(*child, match, out);
  }
}

// The transform and its descendants, depth-first. Over a copy of each child list, since the
// visit may rearrange the hierarchy.
template <class Visit>
void VisitAll(Transform& t, const Visit& visit) {
  visit(t);
  // The copy is taken after the visit, so children that the visit adds to t are included. It holds
  // plain pointers: a child moved under a later sibling during its own visit is reached a second
  // time there, and a visit must not free at once a transform that is still waiting in a copy.
  const std::vector<Transform*> children = t.children();
  for (Transform* child : children) VisitAll(*child, visit);
}

// Unlike the name searches, this tests the starting transform too, and it keeps descending below
// both matches and inactive objects.
void CollectTagged(const Transform& t, std::string_view tag, bool checkInactive, std::vector<SceneObject*>& out) {
  SceneObject& obj = t.sceneObject();
  if (obj.CompareTag(tag) && (checkInactive || obj.activeInHierarchy())) out.push_back(&obj);
  for (Transform* child : t.children()) CollectTagged(*child, tag, checkInactive, out);
}

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

// Reads the whole vector, overwrites one component and writes the whole vector back; axis is 0, 1
// or 2 for x, y or z. With (1, 2, 3), axis 1 and value 5 the setter receives (1, 5, 3), the other
// two components being whatever the getter reported.
void Replace(Transform& t, Getter get, Setter set, int axis, float value) {
  Vector3 v = (t.*get)();
  v[axis] = value;
  (t.*set)(v);
}

// As Replace, but adds to the component: (1, 2, 3) with axis 1 and value 5 becomes (1, 7, 3).
void Increase(Transform& t, Getter get, Setter set, int axis, float value) {
  Vector3 v = (t.*get)();
  v[axis] += value;
  (t.*set)(v);
}

// Getter and setter must be passed as a pair from the same space. Mixing a world getter with a
// local setter would compile, since the signatures agree, but would write world values as local
// ones.
constexpr Getter kPos = &Transform::position;
constexpr Setter kSetPos = &Transform::SetPosition;
constexpr Getter kLocalPos = &Transform::localPosition;
constexpr Setter kSetLocalPos = &Transform::SetLocalPosition;
constexpr Getter kEuler = &Transform::eulerAngles;
constexpr Setter kSetEuler = &Transform::SetEulerAngles;
constexpr Getter kLocalEuler = &Transform::localEulerAngles;
constexpr Setter kSetLocalEuler = &Transform::SetLocalEulerAngles;
constexpr Getter kLocalScale = &Transform::localScale;
constexpr Setter kSetLocalScale = &Transform::SetLocalScale;

}  // namespace

// ---- structure and clean-up ----

void TransformExtension::SetActive(Transform& transform, bool active) { transform.sceneObject().SetActive(active); }

// An empty std::function throws std::bad_function_call on the first visit, before any descendant
// is reached.
void TransformExtension::ActionRecursively(Transform& transform, const std::function<void(Transform&)>& action) {
  VisitAll(transform, action);
}

void TransformExtension::SetChildsLayer(Transform& t, int layer) {
  VisitAll(t, [layer](Transform& each) { each.sceneObject().SetLayer(layer); });
}

void TransformExtension::DestroyAllChildren(Transform& self) {
  // Iterates over a copy, so the loop does not depend on what destruction does to the child list.
  const std::vector<Transform*> children = self.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) Engine::Destroy(&(*it)->sceneObject());
}

void TransformExtension::Clear(Transform& parent) {
  // The loop ends only because SetParent(nullptr) takes the child out of the list. Destroy alone
  // leaves it attached until the end of the frame, so without the detach childCount would never
  // fall and the loop would not finish.
  while (parent.childCount() > 0) {
    Transform* child = parent.GetChild(0);
    child->SetParent(nullptr);
    Engine::Destroy(&child->sceneObject());
  }
}

// ---- searches ----

Transform* TransformExtension::FindDeepestChild(const Transform& self, std::string_view name) {
  return FindFirst(self, [name](const Transform& t) { return Contains(t.sceneObject().name(), name); });
}

std::vector<Transform*> TransformExtension::FindDeepChilds(const Transform& self, std::string_view name) {
  std::vector<Transform*> found;
  // Results come in depth-first order, and none of them is a descendant of another.
  CollectTopmost(
      self, [name](const Transform& t) { return Contains(t.sceneObject().name(), name); }, found);
  return found;
}

// The first match fixes which parent is looked at, so matches in other branches are left out: if X
// holds item1 and item2 and Y holds item3, a search for "item" from above returns item1 and item2.
std::vector<Transform*> TransformExtension::FindSameDeepChilds(const Transform& self, std::string_view name) {
  std::vector<Transform*> found;
  Transform* first = FindDeepestChild(self, name);
  if (!first) return found;
  // The parent is never null here, because FindFirst tests only children and what lies below them.
  for (Transform* sibling : first->parent()->children())
    if (Contains(sibling->sceneObject().name(), name)) found.push_back(sibling);
  return found;
}

Transform* TransformExtension::FindDeepChildWithContainName(const Transform& aParent, std::string_view startName) {
  // Lower-cased once outside the lambda; the lambda keeps a reference to it, which is valid
  // because the search finishes before this function returns.
  const std::string part = Lower(startName);
  return FindFirst(aParent, [&part](const Transform& t) { return Contains(Lower(t.sceneObject().name()), part); });
}

Transform* TransformExtension::FindDeepChildWithStartName(const Transform& aParent, std::string_view startName) {
  const std::string start = Lower(startName);
  return FindFirst(aParent, [&start](const Transform& t) { return StartsWith(Lower(t.sceneObject().name()), start); });
}

std::vector<SceneObject*> TransformExtension::FindDeepChildsWithStartName(const Transform& aParent,
                                                                          std::string_view startName) {
  const std::string start = Lower(startName);
  // The walk gathers transforms, which are then mapped to their objects in the same order.
  std::vector<Transform*> matches;
  CollectTopmost(
      aParent, [&start](const Transform& t) { return StartsWith(Lower(t.sceneObject().name()), start); }, matches);
  std::vector<SceneObject*> found;
  for (Transform* t : matches) found.push_back(&t->sceneObject());
  return found;
}

std::vector<SceneObject*> TransformExtension::FindChildsSameDeep(const Transform& trans, std::string_view startName,
                                                                 bool includeInactive) {
  std::vector<SceneObject*> found;
  // This step ignores case while the sibling test below does not. With siblings "Item1" and
  // "item2" and startName "item", the first match is "Item1" but only "item2" is collected; the
  // result can even be empty after a successful first search.
  Transform* first = FindDeepChildWithStartName(trans, startName);
  if (!first) return found;
  for (Transform* sibling : first->parent()->children()) {
    SceneObject& obj = sibling->sceneObject();
    if (!StartsWith(obj.name(), startName)) continue;
    // Looks at the child's own flag only, so a child that is switched on under an inactive parent
    // passes.
    if (includeInactive && !obj.activeSelf()) continue;
    found.push_back(&obj);
  }
  return found;
}

int TransformExtension::GetChildCount(const Transform& trans, bool includeInactive) {
  if (includeInactive) return trans.childCount();
  // begin() and end() come from two separate calls, so children() has to return a reference to the
  // same list; a list returned by value would give iterators of different containers.
  return static_cast<int>(std::count_if(trans.children().begin(), trans.children().end(),
                                        [](const Transform* child) { return child->sceneObject().activeSelf(); }));
}

int TransformExtension::GetChildCountWithTag(const Transform& tr, std::string_view tag, bool checkInactive) {
  return static_cast<int>(FindSceneObjectsWithTag(tr, tag, checkInactive).size());
}

std::vector<SceneObject*> TransformExtension::FindSceneObjectsWithTag(const Transform& tr, std::string_view tag,
                                                                      bool checkInactive) {
  std::vector<SceneObject*> found;
  CollectTagged(tr, tag, checkInactive, found);
  return found;
}

SceneObject* TransformExtension::FindSceneObjectWithTag(const Transform& tr, std::string_view tag, bool checkInactive) {
  // The whole hierarchy is collected before the first entry is taken. Since the walk starts at tr,
  // its own object comes first when it has the tag and passes the activity test.
  std::vector<SceneObject*> found = FindSceneObjectsWithTag(tr, tag, checkInactive);
  return found.empty() ? nullptr : found.front();
}

// ---- placement ----

Vector2 TransformExtension::position2D(const Transform& transform) { return transform.position(); }

Vector2 TransformExtension::localPosition2D(const Transform& transform) { return transform.localPosition(); }

// Replaces the whole rotation with one purely about z, so any earlier tilt about x or y is lost.
void TransformExtension::LookAt2D(Transform& self, Vector2 target, Vector2 forward) {
  self.SetRotation(GetForwardRotation2D(self, target, forward));
}

Engine::Quaternion TransformExtension::GetForwardRotation2D(const Transform& self, Vector2 target, Vector2 forward) {
  const Vector3 p = self.position();
  // From the origin to target (0, 5) atan2 gives 90 degrees: with forward (0, 1) the result is 90
  // - 90 = 0, with (1, 0) it is 90. A target at the transform's own x and y gives atan2(0, 0) = 0,
  // so the angle is just minus the offset. Depth plays no part.
  const float angle = std::atan2(target.y - p.y, target.x - p.x) * MathUtils::kRad2Deg - GetForwardDiffPoint(forward);
  return Engine::Quaternion::AngleAxis(angle, Vector3::forward());
}

float TransformExtension::GetForwardDiffPoint(Vector2 forward) {
  // Exact comparison on purpose: only the plain up vector marks a sprite drawn facing up.
  return forward.x == 0.0f && forward.y == 1.0f ? 90.0f : 0.0f;
}

// ---- per-axis setters and adders ----

void TransformExtension::SetPosX(Transform& t, float v) { Replace(t, kPos, kSetPos, 0, v); }
void TransformExtension::SetPosY(Transform& t, float v) { Replace(t, kPos, kSetPos, 1, v); }
void TransformExtension::SetPosZ(Transform& t, float v) { Replace(t, kPos, kSetPos, 2, v); }
// The Add functions take a signed offset, so a negative v moves the other way.
void TransformExtension::AddPosX(Transform& t, float v) { Increase(t, kPos, kSetPos, 0, v); }
void TransformExtension::AddPosY(Transform& t, float v) { Increase(t, kPos, kSetPos, 1, v); }
void TransformExtension::AddPosZ(Transform& t, float v) { Increase(t, kPos, kSetPos, 2, v); }
void TransformExtension::SetLocalPosX(Transform& t, float v) { Replace(t, kLocalPos, kSetLocalPos, 0, v); }
void TransformExtension::SetLocalPosY(Transform& t, float v) { Replace(t, kLocalPos, kSetLocalPos, 1, v); }
void TransformExtension::SetLocalPosZ(Transform& t, float v) { Replace(t, kLocalPos, kSetLocalPos, 2, v); }
void TransformExtension::AddLocalPosX(Transform& t, float v) { Increase(t, kLocalPos, kSetLocalPos, 0, v); }
void TransformExtension::AddLocalPosY(Transform& t, float v) { Increase(t, kLocalPos, kSetLocalPos, 1, v); }
void TransformExtension::AddLocalPosZ(Transform& t, float v) { Increase(t, kLocalPos, kSetLocalPos, 2, v); }
void TransformExtension::SetEulerAngleX(Transform& t, float v) { Replace(t, kEuler, kSetEuler, 0, v); }
void TransformExtension::SetEulerAngleY(Transform& t, float v) { Replace(t, kEuler, kSetEuler, 1, v); }
void TransformExtension::SetEulerAngleZ(Transform& t, float v) { Replace(t, kEuler, kSetEuler, 2, v); }
// The sum is passed on without wrapping: 350 plus 20 hands 370 to the setter.
void TransformExtension::AddEulerAngleX(Transform& t, float v) { Increase(t, kEuler, kSetEuler, 0, v); }
void TransformExtension::AddEulerAngleY(Transform& t, float v) { Increase(t, kEuler, kSetEuler, 1, v); }
void TransformExtension::AddEulerAngleZ(Transform& t, float v) { Increase(t, kEuler, kSetEuler, 2, v); }
void TransformExtension::SetLocalEulerAngleX(Transform& t, float v) { Replace(t, kLocalEuler, kSetLocalEuler, 0, v); }
void TransformExtension::SetLocalEulerAngleY(Transform& t, float v) { Replace(t, kLocalEuler, kSetLocalEuler, 1, v); }
void TransformExtension::SetLocalEulerAngleZ(Transform& t, float v) { Replace(t, kLocalEuler, kSetLocalEuler, 2, v); }
void TransformExtension::AddLocalEulerAngleX(Transform& t, float v) { Increase(t, kLocalEuler, kSetLocalEuler, 0, v); }
void TransformExtension::AddLocalEulerAngleY(Transform& t, float v) { Increase(t, kLocalEuler, kSetLocalEuler, 1, v); }
void TransformExtension::AddLocalEulerAngleZ(Transform& t, float v) { Increase(t, kLocalEuler, kSetLocalEuler, 2, v); }
void TransformExtension::SetLocalScaleX(Transform& t, float v) { Replace(t, kLocalScale, kSetLocalScale, 0, v); }
void TransformExtension::SetLocalScaleY(Transform& t, float v) { Replace(t, kLocalScale, kSetLocalScale, 1, v); }
void TransformExtension::SetLocalScaleZ(Transform& t, float v) { Replace(t, kLocalScale, kSetLocalScale, 2, v); }
// Adds to the scale factor and does not multiply it: a scale of 2 with v = 0.5 becomes 2.5. A
// large enough negative v takes it through zero.
void TransformExtension::AddLocalScaleX(Transform& t, float v) { Increase(t, kLocalScale, kSetLocalScale, 0, v); }
void TransformExtension::AddLocalScaleY(Transform& t, float v) { Increase(t, kLocalScale, kSetLocalScale, 1, v); }
void TransformExtension::AddLocalScaleZ(Transform& t, float v) { Increase(t, kLocalScale, kSetLocalScale, 2, v); }
