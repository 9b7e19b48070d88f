// Pieces of the earlier map design's previews and per-map settings, carried without their logic:
// their getters give none and their operations do nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Maps/MapParameters.h"

namespace Game::Maps {

// Holds the shapes of the map lookups and preview behaviours without any working state. Each
// lookup gives null whatever it is passed, so callers have to handle a missing map, and nothing
// shown, selected or applied here has an effect.
class MapParametersConfig {
 public:
  static constexpr std::string_view kFullName = "Game.Maps.MapParametersConfig";

  MapParameters* GetMapParameters(std::string_view /*mapId*/) const { return nullptr; }
};

class MapParametersSwitch {
 public:
  static constexpr std::string_view kFullName = "Game.Maps.MapParametersSwitch";

  // Ties a configuration id to shared map parameters; neither the id's uniqueness nor a non-null
  // map is enforced.
  struct MapParametersPair {
    std::string configId;
    std::shared_ptr<MapParameters> parameters;
  };

  std::vector<MapParametersPair> pairs;

  // Does not consult `pairs`, so filling them leaves the result null.
  MapParameters* GetMapParameters() const { return nullptr; }
};

class MapReference {
 public:
  static constexpr std::string_view kFullName = "Game.Maps.MapReference";

  MapParameters* GetMap() const { return nullptr; }
};

class MapPreviewItem : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Maps.MapPreviewItem")

 public:
  // Remains null after SetMap, which discards its argument.
  MapParameters* GetMap() const { return nullptr; }
  void SetMap(MapParameters* /*map*/) {}
  void Select(bool /*selected*/) {}
};

class MapsPreview : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Maps.MapsPreview")

 public:
  MapPreviewItem* GetSelectedItem() const { return nullptr; }
  void Show() {}
  void Hide() {}
};

class OfficeMapFix : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Maps.OfficeMapFix")

 public:
  void Apply() {}
};

}  // namespace Game::Maps
