// The vortel registry as a match needs it: spawn the player's vortel and the bots on the map, apply
// the size-up booster at the start, and say whether the player's vortel exists yet.
#pragma once

namespace Game {

class Map;

class IVortelLineUp {
 public:
  virtual ~IVortelLineUp() = default;
  // Clears the vortels and spawns a fresh line-up on `map`; with `checkBiggerNow` the size-up
  // booster is applied right away.
  virtual void CleanAndInit(Map* map, bool checkBiggerNow) = 0;
  virtual void CheckUseBoosterBiggerAtBegin() = 0;
  // The player's vortel exists (a released one counts as absent).
  virtual bool HasMainVortel() const = 0;
};

}  // namespace Game
