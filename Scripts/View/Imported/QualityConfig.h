// The quality levels per Android device of an older build; it always answers the lowest level.
#pragma once

#include <string_view>
#include <vector>

namespace Game {

class QualityConfig {
 public:
  static constexpr std::string_view kFullName = "Game.QualityConfig";

  std::vector<int> androidLevels;

  int GetQualityLevel() const { return 0; }
};

}  // namespace Game
