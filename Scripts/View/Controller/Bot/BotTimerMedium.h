// A bot that chases props: it takes the farthest prop in a search sphere that widens while empty,
// and keeps it until the prop sinks below the ground.
#pragma once

#include <array>
#include <vector>

#include "Platform/Engine/Physics/Collider.h"
#include "Scripts/View/Controller/Bot/BotVortelController.h"

namespace Game {

class BotTimerMedium : public BotVortelController {
  ENGINE_COMPONENT("Game.BotTimerMedium")

 public:
  static constexpr std::size_t kBufferSize = 10;

  BotTimerMedium();

  // Times the own level, the blend rate toward the target.
  float speedModifier = 0.1f;

  // The props on the search sphere's own objects, sorted by distance (nearest first when
  // `findClosest`, else farthest first; equals keep the query's order); none widens the sphere.
  Engine::Transform* FindTarget(bool findClosest);
  Engine::Transform* FindClosestTarget() { return FindTarget(true); }
  Engine::Transform* FindFurthestTarget() { return FindTarget(false); }
  // Whether any other vortel of the line-up lies inside the search radius.
  bool AreVortelsAround() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Nothing reads it.
  bool _runAway = false;

 private:
  bool _isOverAggressive = false;
  std::array<Engine::Collider*, kBufferSize> _collidersBuffer{};
  std::vector<Engine::Transform*> _listTargetPos;
};

}  // namespace Game
