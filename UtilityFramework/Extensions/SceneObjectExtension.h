// Helpers on scene objects: recursive layer changes, switching the children, template test and
// the interface test over an object's behaviours.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/SceneObject.h"

class SceneObjectExtension {
 public:
  // The object and all its descendants, parents before children.
  static void SetLayerRecursively(Engine::SceneObject& obj, int newLayer);
  // The direct children's own flags; the object and deeper descendants keep theirs.
  static void SetActiveChilds(Engine::SceneObject& obj, bool value);
  // The object belongs to no loaded scene: an object template.
  static bool IsTemplate(const Engine::SceneObject& obj);
  // One of the behaviours on the object itself (not its children) implements T.
  template <class T>
  static bool HasInterface(const Engine::SceneObject& objectToInspect) {
    for (Engine::Behaviour* behaviour : objectToInspect.GetComponents<Engine::Behaviour>())
      if (dynamic_cast<T*>(behaviour)) return true;
    return false;
  }
};
