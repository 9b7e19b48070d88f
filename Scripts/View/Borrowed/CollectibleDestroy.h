// A trigger that eats what enters it and fills a progress circle; each full circle makes the
// player's object a little bigger.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/UI/Image.h"

namespace Game::Borrowed {

class CollectibleDestroy : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Borrowed.CollectibleDestroy")

 public:
  // Objects that fill the circle once.
  static constexpr int kObjectsPerCircle = 30;
  static constexpr float kGrowthPerCircle = 0.1f;

  std::string powerUpName;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::SceneObject> Player;
  float circleCapacity = 0.0f;

  // Adds 1/n to the fill (kept within 0..1); a fill that reaches 1 grows the player and restarts.
  void AdvanceCircle(int n);

 protected:
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game::Borrowed
