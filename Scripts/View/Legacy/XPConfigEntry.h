// One XP table of the earlier design: the start size and the XP each level needs.
#pragma once

#include <span>
#include <vector>

namespace Game {

struct XPConfigEntry {
  int startSize = 1;
  std::vector<int> xpTable;

  // No size ever scores points here.
  static std::span<const int> PointsPerSizeTable() { return {}; }

  // The table's value for a level it holds, 0 for any other level.
  int GetXPRequired(int level) const;
  int ResolveXP(int level) const { return GetXPRequired(level); }
  bool IsBigCityActivated() const { return false; }
  int GetPointPerSizeTable(int /*size*/) const { return 0; }
  int ResolveIndex(int /*points*/) const { return 0; }
  int ResolvePoints(int /*size*/) const { return 0; }
};

}  // namespace Game
