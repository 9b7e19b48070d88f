// A spawner of movable props along splines, in sets with their own templates, splines, spawn
// spacing and limits. It is inert: when it starts it drops its sets before reading them, so it
// never makes a pool or spawns a prop.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Splines/Spline.h"
#include "Scripts/View/Controller/Movables/MovableSplineAdapter.h"
#include "UtilityFramework/Pool/ObjectPool.h"

namespace Game {

class MovableManager : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MovableManager")

 public:
  // The most props a set spawns before play.
  static constexpr int kPrespawnCount = 5;

  struct MovableSet {
    std::string setName = "DefaultSet";
    std::vector<Engine::Ref<MovableSplineAdapter>> movables;
    std::vector<std::shared_ptr<const Engine::Spline>> splines;
    float minSpawnTime = 1.0f;
    float maxSpawnTime = 3.0f;
    bool setMaxObjects = false;
    int maxObjects = 1;
    bool asChild = false;
    std::vector<Engine::Ref<ObjectPool>> movablePools;

    // The time of the next spawn.
    float SpawnTime() const { return _spawnTime; }
    void SetSpawnTime(float value) { _spawnTime = value; }
    // None when the set has no pools or no splines.
    ObjectPool* GetRandomMovable() const;
    std::shared_ptr<const Engine::Spline> GetRandomSpline() const;

   private:
    float _spawnTime = 0.0f;
  };

  struct EditorReferences {
    std::optional<std::vector<MovableSet>> movableSets;
  };

  EditorReferences references;
  // The props each set spawned, by the set's place in movableSets.
  std::map<std::size_t, std::vector<Engine::Ref<Engine::SceneObject>>> spawnedMovables;

 protected:
  void Start() override;
  void Update() override;

 private:
  void PreSpawn();
  void InitializePools(MovableSet& set);
  void Spawn(std::size_t setIndex, MovableSet& set);
};

}  // namespace Game
