// The interface test of a collider's scene object.
#pragma once

#include "Platform/Engine/Physics/Collider.h"
#include "UtilityFramework/Extensions/SceneObjectExtension.h"

class ColliderExtension {
 public:
  template <class T>
  static bool HasInterface(const Engine::Collider& collider) {
    return SceneObjectExtension::HasInterface<T>(collider.sceneObject());
  }
};
