/*
 * Keeps the scene's transforms in parents, the list its methods share: ReadParents rebuilds it,
 * IsParent compares pointers against it and FindParentForSize searches it for a group by name.
 */
#include "Scripts/View/Tools/MapCreationUtility.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Scene.h"

namespace Game {

void MapCreationUtility::ReadParents() {
  // Cleared first so that a repeated read does not list a transform twice.
  parents.clear();
  for (Engine::Transform* t : Engine::Scene::FindObjectsOfType<Engine::Transform>()) parents.emplace_back(t);
}

bool MapCreationUtility::IsParent(const Engine::Transform* t) const {
  return std::any_of(parents.begin(), parents.end(), [t](const auto& ref) { return ref.Get() == t; });
}

void MapCreationUtility::GroupAndRenameObjects() {
  Engine::Log::Info("Starting object grouping and renaming...");
  ReadParents();
  if (parents.empty()) {
    Engine::Log::Warning("No parent objects found in the scene.");
    return;
  }
  objectsPerSize.clear();
  for (Engine::Transform* t : Engine::Scene::FindObjectsOfType<Engine::Transform>()) {
    if (IsParent(t)) continue;
    const int size = Engine::Mathf::RoundToInt(t->localScale().magnitude());
    const int count = ++objectsPerSize[size];
    Engine::Transform* parent = FindParentForSize(size);
    t->SetParent(parent);
    t->sceneObject().SetName(fmt::format("{0}_Object_{1}", parent->sceneObject().name(), count));
  }
  Engine::Log::Info("Grouping and renaming completed.");
}

Engine::Transform* MapCreationUtility::FindParentForSize(int size) {
  const std::string groupName = fmt::format("Group_Size_{0}", size);
  // The first parent of that name wins, in list order; entries whose object is gone are passed
  // over.
  for (const auto& ref : parents)
    if (Engine::Transform* parent = ref.Get(); parent && parent->sceneObject().name() == groupName) return parent;
  Engine::Transform* group = &Engine::SceneObject::Create(groupName)->transform();
  // Rereading the scene puts the new group into the list, so the next call for this size finds it
  // instead of creating a second one.
  ReadParents();
  return group;
}

}  // namespace Game
