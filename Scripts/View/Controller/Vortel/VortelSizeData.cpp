/*
 * Maps a level to a speed and a size on a straight line between two ends, holding levels outside
 * the range to the nearer end.
 */
#include "Scripts/View/Controller/Vortel/VortelSizeData.h"

#include <algorithm>

namespace Game {

int VortelSizeConfig::GetClampedLevel(int level) const {
  // std::clamp needs its low bound first, so the ends are ordered in case an asset has them
  // swapped.
  return std::clamp(level, std::min(MinLevel(), MaxLevel()), std::max(MinLevel(), MaxLevel()));
}

float VortelSizeConfig::GetLevelPercent(int level) const {
  if (MinLevel() == MaxLevel()) return 0.0f;
  const float t = static_cast<float>(level - MinLevel()) / static_cast<float>(MaxLevel() - MinLevel());
  return std::clamp(t, 0.0f, 1.0f);
}

float VortelSizeConfig::GetSpeed(int level) const {
  return m_MinMaxSpeed.x + (m_MinMaxSpeed.y - m_MinMaxSpeed.x) * GetLevelPercent(level);
}

// With the default ends, level 10 lies at 9/19 of the range: 2 + 38 x 9/19 = 20.
float VortelSizeConfig::GetSize(int level) const {
  return m_MinMaxSize.x + (m_MinMaxSize.y - m_MinMaxSize.x) * GetLevelPercent(level);
}

}  // namespace Game
