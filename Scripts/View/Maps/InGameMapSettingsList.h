// The list of maps of the earlier map design, read by index or drawn at random.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Scripts/View/Maps/MapParameters.h"

namespace Game::Maps {

class InGameMapSettingsList {
 public:
  static constexpr std::string_view kFullName = "Game.Maps.InGameMapSettingsList";

  const std::vector<std::shared_ptr<MapParameters>>& Maps() const { return _maps; }
  // Set in the editor.
  void SetMaps(std::vector<std::shared_ptr<MapParameters>> maps) { _maps = std::move(maps); }

  // A uniformly drawn map; null when there are none.
  MapParameters* GetRandom() const;
  // Null outside the list.
  MapParameters* GetMap(int index) const;

 private:
  std::vector<std::shared_ptr<MapParameters>> _maps;
};

}  // namespace Game::Maps
