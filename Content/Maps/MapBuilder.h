// Makes a map's object tree from its data, and registers maps as templates under their
// addressable keys (Addressables::InstantiateAsync copies the template at a key).
#pragma once

#include <string>
#include <string_view>

#include "Content/Maps/MapData.h"
#include "Platform/Engine/SceneObject.h"

namespace Content {

class MapBuilder {
 public:
  // The city: its key in the level rows and its text resource.
  static constexpr std::string_view kCityMapKey = "CityMap";
  static constexpr std::string_view kCityMapResource = "Maps/City";

  // The tree at the origin, in this order under the root (named after the map, carrying Game::Map):
  // "Ground" (layer 0, tag "Ground", a box whose top is at y = 0, with a renderer), "Walls" (one
  // box collider per wall on layer 31, no renderer), one object per spawn group (a MapSpawnPoint
  // with a child per point; player groups first), "HeavyObjects" (renderers only) and "Props"
  // (copies of the prop templates at their places). A prop whose template is not registered is
  // logged and left out.
  static Engine::SceneObject* Build(const MapData& data);

  // Registers the template `key` building the map of the text resource at `resourcePath`, read and
  // checked at the first build and kept. A missing or invalid resource is logged and builds
  // nothing (and is read again at the next build).
  static void Register(std::string key, std::string resourcePath);
  // The city under its key.
  static void RegisterCity();
};

}  // namespace Content
