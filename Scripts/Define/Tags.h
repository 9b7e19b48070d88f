// The project's object tags.
#pragma once

#include <string_view>

namespace Game {

// Names the object tags once as compile-time texts, so a misspelt constant fails to build where a
// misspelt literal would go unnoticed. The texts have to match the tags on the objects letter for
// letter, capitals included.
class Tags {
 public:
  static constexpr std::string_view COLLECTABLE = "Collectable";
  static constexpr std::string_view CRASH_CRATE_WALLS = "CrashCrateWalls";
  static constexpr std::string_view CREATURE = "Creature";
  static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
  static constexpr std::string_view EVENT_ITEMS = "EventItems";
  static constexpr std::string_view EVENT_POSITIONS = "EventPositions";
  static constexpr std::string_view FALLING_OBJECT = "FallingObject";
  static constexpr std::string_view FINISH = "Finish";
  static constexpr std::string_view FX_TEMPORAIRE = "FxTemporaire";
  static constexpr std::string_view GAME_CONTROLLER = "GameController";
  // One word with a small c in the text, so "GiftCar" would be a different tag.
  static constexpr std::string_view GIFTCAR = "Giftcar";
  static constexpr std::string_view GROUND = "Ground";
  static constexpr std::string_view VORTEL_TRIGGER = "VortelTrigger";
  static constexpr std::string_view MAIN_CAMERA = "MainCamera";
  static constexpr std::string_view PIPE_BOTTOM = "PipeBottom";
  static constexpr std::string_view PIPE_CORE = "PipeCore";
  static constexpr std::string_view PIPE_DESTROY = "PipeDestroy";
  static constexpr std::string_view PIPE_EATING_START = "PipeEatingStart";
  static constexpr std::string_view PLAYER = "Player";
  static constexpr std::string_view RESPAWN = "Respawn";
  static constexpr std::string_view SLIME_CORE = "SlimeCore";
  // A real text, not an empty one: compare with this constant to find objects without a tag of
  // their own.
  static constexpr std::string_view UNTAGGED = "Untagged";
};

}  // namespace Game
