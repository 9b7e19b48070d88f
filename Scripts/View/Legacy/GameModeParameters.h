// A game mode's description of the earlier design: its texts, colour, scene and player count.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Game {

class GameModeParameters {
 public:
  static constexpr std::string_view kFullName = "Game.GameModeParameters";

  std::string id;
  std::shared_ptr<Engine::Sprite> icon;
  Engine::Color color = Engine::Color::white();
  bool hasBestScore = false;
  std::string scoreFormat;
  bool showInPopup = false;
  std::string title;
  std::string description;
  std::string loadingTitle;
  std::string loadingDescription;
  std::string gameScene;
  int playerCount = 0;
};

}  // namespace Game
