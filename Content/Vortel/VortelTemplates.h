// The vortel templates, registered by path and reached as addressable keys: the player's vortel
// under "Vortel/PlayerVortel" and a bot's under "Vortel/BotVortel". Both are the same vortel:
// a kinematic root with the Vortel behaviour, and under the size transforms (scaled (size, 1,
// size), so one unit across is the vortel's size):
//   - the swallow trigger: the opening (half a unit each side of the centre) from above the
//     ground down past the ground's underside and the scoring triggers, and a second box as wide
//     as the pipe from just under the ground's surface down as far. A prop resting on the ground
//     meets only the opening; once it falls, the pipe carries it while the vortel moves on, and
//     the wide box keeps it inside the trigger (a prop leaving the trigger goes back to the ground
//     layer: it must be paid for and clear of the ground first). When the prop leaves the opening's
//     box it is handed back and at once taken in again by the wide box, in the same step;
//   - the core trigger (the opening, at the ground), which eats smaller rivals;
//   - the pipe: four box walls forming a tube wider than the opening (the trailing wall reaches a
//     prop taken in at the leading edge only once it has sunk far enough to be pushed along, not
//     lifted), its top just under the ground's surface, down to kPipeBottomY; boxes rather than a
//     mesh, as a mesh on a moving body collides as its hull, closing it;
//   - the scoring triggers near the pipe's bottom ("SlimeCore") and below it ("PipeBottom").
// The triggers are the vortel's trigger objects (its enter layer); the pipe and the scoring
// triggers its collider objects (its alternate layer, met only by the props it swallows).
// Skin anchor, labels, crown, particles and the heading arrow complete it. The player's vortel
// steers from the joystick, a bot's heads for the nearest prop it may swallow.
#pragma once

#include <string_view>

namespace Content {

class VortelTemplates {
 public:
  static constexpr std::string_view kPlayerKey = "Vortel/PlayerVortel";
  static constexpr std::string_view kBotKey = "Vortel/BotVortel";

  // Heights in world units (the size transforms keep y unscaled).
  static constexpr float kTriggerTopY = 1.0f;
  static constexpr float kTriggerBottomY = -6.0f;
  static constexpr float kPipeTopY = -0.05f;
  static constexpr float kPipeBottomY = -4.0f;
  static constexpr float kSlimeCoreY = -3.25f;
  static constexpr float kPipeBottomTriggerY = -4.5f;
  // Across, in units of the vortel's size.
  static constexpr float kOpening = 1.0f;
  static constexpr float kPipeInside = 1.9f;
  static constexpr float kPipeWall = 0.1f;
  // A bot's prop search: the sphere starts at 10 and widens by 5 units a second while it holds
  // nothing the bot may swallow, so that a bot far from food finds some within a few seconds.
  static constexpr float kBotMinDetectionRadius = 10.0f;
  static constexpr float kBotSearchSpeed = 5.0f;

  static void Register();
};

}  // namespace Content
