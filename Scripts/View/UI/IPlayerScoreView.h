// The in-game screen's player score: the player's level, the gauge towards the next level and its
// text ("{0}/{1}" of points and the level's score, or "Max").
#pragma once

#include <string>

namespace Game {

class IPlayerScoreView {
 public:
  virtual ~IPlayerScoreView() = default;
  virtual void ShowPlayerScore(int level, float fillAmount, const std::string& progressScore) = 0;

  // The in-game screen ("UI/IngameMenu"), when there is one and it shows player scores; none
  // otherwise (logged as GameViews does).
  static IPlayerScoreView* Find();
};

}  // namespace Game
