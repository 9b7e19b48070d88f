/*
 * Looks up XP by zero-based level: a table of 3 entries answers levels 0 to 2.
 */
#include "Scripts/View/Legacy/XPConfigEntry.h"

namespace Game {

int XPConfigEntry::GetXPRequired(int level) const {
  if (level < 0 || static_cast<std::size_t>(level) >= xpTable.size()) return 0;
  return xpTable[static_cast<std::size_t>(level)];
}

}  // namespace Game
