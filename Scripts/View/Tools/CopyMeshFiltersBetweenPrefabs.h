// An editor tool that pairs the objects of two template hierarchies by path, allowing for the
// numbered suffixes ("_2") that copies of a template pick up. It reads the paired output
// object's renderer and first material and changes nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Behaviour.h"

namespace Game {

class CopyMeshFiltersBetweenPrefabs : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.CopyMeshFiltersBetweenPrefabs")

 public:
  static constexpr std::string_view kMenuEntry = "Copy MeshFilters + Materials";

  using PathMap = std::map<std::string, Engine::Transform*>;

  Engine::Ref<Engine::SceneObject> inputPrefabRoot;
  Engine::Ref<Engine::SceneObject> outputPrefabRoot;

  // The pairs found, input path to output path; none when either root is missing.
  std::vector<std::pair<std::string, std::string>> CopyMeshFilters();

  // Every object under root by its path from root ("Root/Child/Leaf"); a repeated path keeps the
  // object found last.
  static void BuildPathMap(Engine::Transform& root, PathMap& map, const std::string& path);
  // The text before the last "_"; unchanged without one.
  static std::string RemoveLastSuffix(std::string_view name);
  // The parent segment's last "_" suffix cut: "Farm_01/Tree_2" gives "Farm/Tree_2".
  static std::string RemoveParentSuffix(std::string_view path);
  // The third segment from the end cut likewise: "A_1/B/C" gives "A/B/C".
  static std::string RemoveGrandParentSuffix(std::string_view path);
};

}  // namespace Game
