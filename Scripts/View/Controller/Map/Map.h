// The behaviour at the root of every map: where the player's vortel and the bots may appear, the
// heavy decoration that weak devices go without, and the map's extent, measured when it wakes.
// The level state machine loads and releases maps; the spawning manager draws spawn points.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Geometry.h"
#include "Scripts/View/Controller/Map/MapSpawnPoint.h"

namespace Game {

class Map : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Map")

 public:
  // Switched off when the map wakes on a low-end device.
  std::vector<Engine::Ref<Engine::SceneObject>> heavyObjects;
  std::vector<Engine::Ref<MapSpawnPoint>> playerSpawnPoints;
  std::vector<Engine::Ref<MapSpawnPoint>> botSpawnPoints;
  // Nothing reads it.
  int debugShowFallingObjectAtLevel = 0;

  // The union of the renderer boxes of the map and its active children when it woke; all zero
  // without a renderer.
  const Engine::Bounds& bounds() const { return _bounds; }
  // The index, within its group, of the point last drawn for the player; -1 before the first.
  int lastPlayerSpawnIndex() const { return _lastPlayerSpawnIndex; }

  // A point drawn uniformly from a group drawn uniformly; remembers its index. Null when there is
  // no group, the group has no point or the drawn entry is gone.
  Engine::Transform* GetRandomPlayerSpawnPoint();
  // A point of a group drawn on its own, never at the player's last index within that group
  // unless the group has a single point. Bots are drawn independently, so two may share a point.
  // Null as above.
  Engine::Transform* GetRandomBotSpawnPoint();
  // The points of a uniformly drawn group; null when there is no group or the drawn one is gone.
  const std::vector<Engine::Ref<Engine::Transform>>* GetRandomSpawnPoints(
      const std::vector<Engine::Ref<MapSpawnPoint>>& spawnPoints) const;

  // Turns the map about the world up axis.
  void Rotate(float degree);
  // Of the active props, keeps those the player needs level `lv` for and deactivates the others.
  void ShowFallingObjectsByLevel(int lv);

  // Authoring commands. The first walks the props and changes nothing; the second counts the
  // props by their player requirement (index 0 to 20, higher requirements counted at 20).
  void FindObjectByLevel() const;
  std::vector<int> SumSizeRequire() const;
  // The editor's drawing: the bounds as a green wire box, each bot spawn point as a red sphere of
  // radius 0.2.
  void OnDrawGizmos() const;

 protected:
  void Awake() override;

 private:
  Engine::Bounds _bounds;
  int _lastPlayerSpawnIndex = -1;
};

}  // namespace Game
