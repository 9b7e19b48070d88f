// Steers its object by dragging: the offset of the pointer from where it was pressed moves the
// object on the ground plane, and the press point trails the pointer at no more than a set
// fraction of the screen height. At start it shows the character the player chose.
#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Vector.h"

namespace Game::Borrowed {

class PlayerControl : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Borrowed.PlayerControl")

 public:
  static constexpr std::string_view SELECTED_CHARACTER_KEY = "selectedCharacter";
  static constexpr std::string_view kDefaultCharacter = "Rabbit";

  Engine::Vector3 clickedScreenPosition;
  // A fraction of the screen height.
  float screenPositionFollowThreshold = 0.0f;
  float movespeed = 0.0f;
  std::vector<Engine::Ref<Engine::SceneObject>> characters;

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace Game::Borrowed
