// Copying a component's settings onto another object.
#pragma once

#include "Platform/Engine/SceneObject.h"
#include "UtilityFramework/Utils/Utility.h"

class ComponentExtension {
 public:
  // The destination's T, added when it has none, with the source's fields copied into it (the
  // component's own copy assignment: never its owner or name). Null for an absent argument.
  template <class T>
  static T* CopyComponent(const T* source, Engine::SceneObject* destination) {
    return Utility::CopyComponent(source, destination);
  }
};
