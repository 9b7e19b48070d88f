/*
 * Looks up maps by index or by random draw, returning borrowed pointers that the list's shared
 * pointers keep alive.
 */
#include "Scripts/View/Maps/InGameMapSettingsList.h"

#include "Platform/Engine/Random.h"

namespace Game::Maps {

MapParameters* InGameMapSettingsList::GetRandom() const {
  if (_maps.empty()) return nullptr;
  // The upper bound is excluded: three maps draw 0, 1 or 2.
  return _maps[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_maps.size())))].get();
}

MapParameters* InGameMapSettingsList::GetMap(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _maps.size()) return nullptr;
  return _maps[static_cast<std::size_t>(index)].get();
}

}  // namespace Game::Maps
