/*
 * Works through the object's transform: TransformExtension sets the layer of the whole subtree,
 * the direct children are switched here one by one, and the template test is handed to Utility,
 * which takes a pointer.
 */
#include "UtilityFramework/Extensions/SceneObjectExtension.h"

#include <vector>

#include "UtilityFramework/Extensions/TransformExtension.h"
#include "UtilityFramework/Utils/Utility.h"

void SceneObjectExtension::SetLayerRecursively(Engine::SceneObject& obj, int newLayer) {
  TransformExtension::SetChildsLayer(obj.transform(), newLayer);
}

void SceneObjectExtension::SetActiveChilds(Engine::SceneObject& obj, bool value) {
  // A copy: enable and disable callbacks may rearrange the children.
  const std::vector<Engine::Transform*> children = obj.transform().children();
  for (Engine::Transform* child : children) child->sceneObject().SetActive(value);
}

bool SceneObjectExtension::IsTemplate(const Engine::SceneObject& obj) { return Utility::IsTemplate(&obj); }
