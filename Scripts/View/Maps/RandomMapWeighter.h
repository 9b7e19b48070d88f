// Draws a map by weight from a list, optionally only among the maps a validator accepts by id.
#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/View/Maps/MapParameters.h"

namespace Game::Maps {

class RandomMapWeighter {
 public:
  static constexpr std::string_view kFullName = "Game.Maps.RandomMapWeighter";

  struct MapWeight {
    std::shared_ptr<MapParameters> m_Map;
    float m_Weight = 0.0f;
  };

  using MapValidator = std::function<bool(const std::string& mapId)>;

  std::vector<MapWeight> m_MapWeights;

  void SetMapValidator(MapValidator validator) { m_MapValidator = std::move(validator); }

  // A weighted draw among the valid entries; null when none is valid.
  const MapWeight* GetRandom() const;
  // The entry a draw in [0, sum of weights] lands on, walking the entries in order: the first at
  // which the draw less the weights so far reaches 0 or below, else the last one. Null for none.
  static const MapWeight* SelectByDraw(const std::vector<const MapWeight*>& entries, float draw);

  // The entries the validator accepts (all without one), read as the caller walks them.
  auto GetValidMaps() const {
    return m_MapWeights | std::views::filter([this](const MapWeight& entry) { return IsValid(entry); });
  }

 private:
  bool IsValid(const MapWeight& entry) const;

  MapValidator m_MapValidator;
};

}  // namespace Game::Maps
