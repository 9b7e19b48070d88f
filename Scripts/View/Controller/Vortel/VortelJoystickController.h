// The player's steering from the on-screen joystick (the registry's): while the match is played
// and the vortel may move, it turns the vortel toward the stick, slides it along the invisible
// walls ahead, slows it as it nears a wall on its way, and moves it at the vortel's speed.
#pragma once

#include <array>

#include "Platform/Engine/Physics/Physics.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/View/Controller/Vortel/VortelController.h"

namespace Game {

class VortelJoystickController : public VortelController {
  ENGINE_COMPONENT("Game.VortelJoystickController")

 public:
  // The vortel stops this far short of a wall on its way.
  static constexpr float kWallGap = 0.1f;

  // What both rays hit.
  int invisibleWallLayer = LayersMask::INVISIBLE_WALL;
  // Nothing reads it.
  float fallingObjectsDetectionRadius = 1.0f;
  // Length of the ray along the vortel's forward direction.
  float wallDetectionDistance = 1.0f;

  // The ray along the vortel's forward direction; the hit is all zero on a miss.
  bool TryGetWallHit(Engine::RaycastHit& hit);
  // The ray along `movement`, as long as it; the hit (the nearest) is all zero on a miss.
  bool CheckTranslationCollisions(Engine::Vector3 movement, Engine::RaycastHit& hit);

  // Smoothed toward 1 while moving and 0 while still.
  float moveSpeed() const { return _moveSpeed; }
  Engine::Vector3 previousMovement() const { return _previousMovement; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::array<Engine::RaycastHit, 1> _wallRaycasts{};
  std::array<Engine::RaycastHit, 5> _translationRaycasts{};
  Engine::Vector3 _previousMovement;
  float _moveSpeed = 0.0f;
  Engine::Ref<Engine::Transform> _cachedTransform;
};

}  // namespace Game
