// A statistic of a level shown with milestones: texts, a badge, goals and a curve of how the
// player compares. Milestones are not counted: the next one always reads 0.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Rendering/Sprite.h"

namespace Game {

class LevelStat {
 public:
  static constexpr std::string_view kFullName = "Game.LevelStat";

  std::string title;
  std::string actionText;
  std::string itemsText;
  std::shared_ptr<Engine::Sprite> badgeIcon;
  int key = 0;
  std::vector<int> goals;
  // Share of players this amount beats, by amount.
  std::function<float(float)> betterThan;

  int Id() const { return _id; }
  void SetId(int value) { _id = value; }
  int CurrentAmount() const { return _currentAmount; }
  void SetCurrentAmount(int value) { _currentAmount = value; }
  int NextMilestoneNr() const { return 0; }
  void SetNextMilestoneNr(int /*value*/) {}

 private:
  int _id = 0;
  int _currentAmount = 0;
};

}  // namespace Game
