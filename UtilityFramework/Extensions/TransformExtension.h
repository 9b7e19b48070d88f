// Helpers on transforms: recursive changes, child clean-up, searches of the hierarchy by name,
// tag and component, 2D placement and facing, and per-axis setters and adders.
//
// Descendants are visited depth-first, a parent before its children, siblings in order. The
// searches by name alone start at the children, so the transform's own name is never tested;
// FindChild and the tag searches include the transform itself. Name tests are case-sensitive
// unless a comment says the names are lower-cased.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector.h"

class TransformExtension {
 public:
  // ---- structure and clean-up ----
  static void SetActive(Engine::Transform& transform, bool active);
  // The transform, then every descendant.
  static void ActionRecursively(Engine::Transform& transform, const std::function<void(Engine::Transform&)>& action);
  // The transform's object and all its descendants.
  static void SetChildsLayer(Engine::Transform& t, int layer);
  // Destroys every child's object, last child first, at the end of the frame: until then the
  // children stay attached.
  static void DestroyAllChildren(Engine::Transform& self);
  // Detaches and destroys every child: the transform has no children when the call returns.
  static void Clear(Engine::Transform& parent);

  // ---- searches ----
  // The first descendant whose name contains name (the first in depth-first order, not the
  // deepest); null when none.
  static Engine::Transform* FindDeepestChild(const Engine::Transform& self, std::string_view name);
  // Every descendant whose name contains name, not looking below a match.
  static std::vector<Engine::Transform*> FindDeepChilds(const Engine::Transform& self, std::string_view name);
  // The first match's siblings (itself included) whose names contain name; empty without a match.
  static std::vector<Engine::Transform*> FindSameDeepChilds(const Engine::Transform& self, std::string_view name);
  // As FindDeepestChild, on lower-cased names.
  static Engine::Transform* FindDeepChildWithContainName(const Engine::Transform& aParent, std::string_view startName);
  // The first descendant whose lower-cased name starts with the lower-cased startName.
  static Engine::Transform* FindDeepChildWithStartName(const Engine::Transform& aParent, std::string_view startName);
  // The objects of every descendant whose lower-cased name starts with the lower-cased
  // startName, not looking below a match.
  static std::vector<Engine::SceneObject*> FindDeepChildsWithStartName(const Engine::Transform& aParent,
                                                                       std::string_view startName);
  // The first match of FindDeepChildWithStartName, then the objects of its siblings (itself
  // included) whose names start with startName, case-sensitively. The flag reads the other way
  // round from its name, as callers rely on: true collects only children whose own active flag is
  // set, false collects them all.
  static std::vector<Engine::SceneObject*> FindChildsSameDeep(const Engine::Transform& trans,
                                                              std::string_view startName, bool includeInactive);
  // The first T on the transform or its descendants (objects inactive in the hierarchy only with
  // includeInactive) whose object's name contains name.
  template <class T>
  static T* FindChild(const Engine::Transform& transform, std::string_view name, bool includeInactive = false) {
    for (T* component : transform.sceneObject().GetComponentsInChildren<T>(includeInactive))
      if (component->sceneObject().name().find(name) != std::string::npos) return component;
    return nullptr;
  }
  // The T of each direct child that has one, in sibling order.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenFD(const Engine::Transform& trans) {
    std::vector<T*> found;
    for (Engine::Transform* child : trans.children())
      if (T* component = child->sceneObject().GetComponent<T>()) found.push_back(component);
    return found;
  }
  // All children, or only those whose own active flag is set.
  static int GetChildCount(const Engine::Transform& trans, bool includeInactive);
  // Objects with the tag among the transform and its descendants; those inactive in the hierarchy
  // only with checkInactive.
  static int GetChildCountWithTag(const Engine::Transform& tr, std::string_view tag, bool checkInactive = false);
  static std::vector<Engine::SceneObject*> FindSceneObjectsWithTag(const Engine::Transform& tr, std::string_view tag,
                                                                   bool checkInactive = false);
  static Engine::SceneObject* FindSceneObjectWithTag(const Engine::Transform& tr, std::string_view tag,
                                                     bool checkInactive = false);

  // ---- placement ----
  static Engine::Vector2 position2D(const Engine::Transform& transform);
  static Engine::Vector2 localPosition2D(const Engine::Transform& transform);
  static void LookAt2D(Engine::Transform& self, Engine::Vector2 target, Engine::Vector2 forward);
  // About +z, turning `forward` towards the target: the angle from +x to the target less
  // GetForwardDiffPoint(forward).
  static Engine::Quaternion GetForwardRotation2D(const Engine::Transform& self, Engine::Vector2 target,
                                                 Engine::Vector2 forward);
  // 90 for exactly (0, 1), 0 for any other direction.
  static float GetForwardDiffPoint(Engine::Vector2 forward);

  // ---- per-axis setters and adders ----
  static void SetPosX(Engine::Transform& transform, float value);
  static void SetPosY(Engine::Transform& transform, float value);
  static void SetPosZ(Engine::Transform& transform, float value);
  static void AddPosX(Engine::Transform& transform, float value);
  static void AddPosY(Engine::Transform& transform, float value);
  static void AddPosZ(Engine::Transform& transform, float value);
  static void SetLocalPosX(Engine::Transform& transform, float value);
  static void SetLocalPosY(Engine::Transform& transform, float value);
  static void SetLocalPosZ(Engine::Transform& transform, float value);
  static void AddLocalPosX(Engine::Transform& transform, float value);
  static void AddLocalPosY(Engine::Transform& transform, float value);
  static void AddLocalPosZ(Engine::Transform& transform, float value);
  // World rotation as Euler angles in degrees.
  static void SetEulerAngleX(Engine::Transform& transform, float value);
  static void SetEulerAngleY(Engine::Transform& transform, float value);
  static void SetEulerAngleZ(Engine::Transform& transform, float value);
  static void AddEulerAngleX(Engine::Transform& transform, float value);
  static void AddEulerAngleY(Engine::Transform& transform, float value);
  static void AddEulerAngleZ(Engine::Transform& transform, float value);
  static void SetLocalEulerAngleX(Engine::Transform& transform, float value);
  static void SetLocalEulerAngleY(Engine::Transform& transform, float value);
  static void SetLocalEulerAngleZ(Engine::Transform& transform, float value);
  static void AddLocalEulerAngleX(Engine::Transform& transform, float value);
  static void AddLocalEulerAngleY(Engine::Transform& transform, float value);
  static void AddLocalEulerAngleZ(Engine::Transform& transform, float value);
  static void SetLocalScaleX(Engine::Transform& transform, float value);
  static void SetLocalScaleY(Engine::Transform& transform, float value);
  static void SetLocalScaleZ(Engine::Transform& transform, float value);
  static void AddLocalScaleX(Engine::Transform& transform, float value);
  static void AddLocalScaleY(Engine::Transform& transform, float value);
  static void AddLocalScaleZ(Engine::Transform& transform, float value);
};
