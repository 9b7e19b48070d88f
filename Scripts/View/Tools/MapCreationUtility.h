// An editor tool meant to gather a map's objects under one group per size and number them. Every
// active transform counts as a group parent, so it moves and renames nothing.
#pragma once

#include <map>
#include <vector>

#include "Platform/Engine/Behaviour.h"

namespace Game {

class MapCreationUtility : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MapCreationUtility")

 public:
  std::vector<Engine::Ref<Engine::Transform>> parents;
  std::map<int, int> objectsPerSize;

  void GroupAndRenameObjects();
  // The group "Group_Size_<size>", made when missing.
  Engine::Transform* FindParentForSize(int size);

 private:
  void ReadParents();
  bool IsParent(const Engine::Transform* t) const;
};

}  // namespace Game
