/*
 * Pairs objects of the input hierarchy with objects of the output hierarchy whose paths match,
 * exactly or after cutting suffixes. CopyMeshFilters flattens both trees into path maps, builds
 * five candidate paths for an input path with the Remove helpers and takes the first one the
 * output map holds. The maps hold bare pointers into the two trees and last for one call.
 */
#include "Scripts/View/Tools/CopyMeshFiltersBetweenPrefabs.h"

#include <memory>

#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "UtilityFramework/Extensions/StringExtension.h"

namespace Game {

namespace {

// The segment before its last "_", when that "_" does not open it; none otherwise.
bool CutSuffix(std::string_view segment, std::string& out) {
  // What follows the underscore is not checked for digits: "Tree_2_5" gives "Tree_2" and
  // "Tree_old" gives "Tree".
  const std::size_t underscore = segment.rfind('_');
  if (underscore == std::string_view::npos || underscore == 0) return false;
  out = std::string(segment.substr(0, underscore));
  return true;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> CopyMeshFiltersBetweenPrefabs::CopyMeshFilters() {
  std::vector<std::pair<std::string, std::string>> pairs;
  Engine::SceneObject* input = inputPrefabRoot.Get();
  Engine::SceneObject* output = outputPrefabRoot.Get();
  if (!input || !output) return pairs;
  PathMap inputMap;
  PathMap outputMap;
  BuildPathMap(input->transform(), inputMap, {});
  BuildPathMap(output->transform(), outputMap, {});
  // The map is sorted, so pairs come out in path order; a matched output stays in its map and may
  // be paired again with another input.
  for (const auto& [path, object] : inputMap) {
    const std::string lastCut = RemoveLastSuffix(path);
    const std::string parentCut = RemoveParentSuffix(path);
    // The order sets the preference: "A_1/B_2/C_3" is tried as itself, then as "A_1/B_2/C",
    // "A_1/B/C", "A_1/B/C_3" and "A/B/C_3".
    const std::string candidates[] = {path, lastCut, RemoveParentSuffix(lastCut), parentCut,
                                      RemoveGrandParentSuffix(parentCut)};
    for (const std::string& candidate : candidates) {
      const auto found = outputMap.find(candidate);
      if (found == outputMap.end()) continue;
      // Read only: the copy itself is left to the artist.
      if (const auto* renderer = found->second->sceneObject().GetComponent<Engine::MeshRenderer>())
        static_cast<void>(renderer->sharedMaterial());
      pairs.emplace_back(path, candidate);
      break;
    }
  }
  return pairs;
}

void CopyMeshFiltersBetweenPrefabs::BuildPathMap(Engine::Transform& root, PathMap& map, const std::string& path) {
  const std::string& name = root.sceneObject().name();
  // The root's own name opens every key, so it takes part in the match between the two trees.
  const std::string key = path.empty() ? name : path + "/" + name;
  map[key] = &root;
  for (Engine::Transform* child : root.children()) BuildPathMap(*child, map, key);
}

std::string CopyMeshFiltersBetweenPrefabs::RemoveLastSuffix(std::string_view name) {
  const std::size_t underscore = name.rfind('_');
  return std::string(underscore == std::string_view::npos ? name : name.substr(0, underscore));
}

std::string CopyMeshFiltersBetweenPrefabs::RemoveParentSuffix(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || slash == 0) return std::string(path);
  const std::string_view parent = path.substr(0, slash);
  const std::string_view leaf = path.substr(slash + 1);
  // For "Root/Farm_01/Tree_2" the parent segment starts at 5, so only "Farm_01" is cut and the
  // result is "Root/Farm/Tree_2".
  const std::size_t segmentStart = parent.rfind('/') == std::string_view::npos ? 0 : parent.rfind('/') + 1;
  std::string cut;
  if (!CutSuffix(parent.substr(segmentStart), cut)) return std::string(path);
  return std::string(parent.substr(0, segmentStart)) + cut + "/" + std::string(leaf);
}

std::string CopyMeshFiltersBetweenPrefabs::RemoveGrandParentSuffix(std::string_view path) {
  std::vector<std::string> segments = StringExtension::Split(path, "/");
  // A grandparent needs at least three segments; "B_1/C" comes back unchanged.
  if (segments.size() < 3) return std::string(path);
  std::string& grandParent = segments[segments.size() - 3];
  std::string cut;
  if (!CutSuffix(grandParent, cut)) return std::string(path);
  grandParent = cut;
  std::string joined = segments.front();
  for (std::size_t i = 1; i < segments.size(); ++i) joined += "/" + segments[i];
  return joined;
}

}  // namespace Game
