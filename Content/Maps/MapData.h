// The map format: one JSON text per map under Resources/Maps/. Positions are [x, y, z] in the
// map's own space (y up; the ground's top at y = 0), sizes [x, y, z] (the ground's [x, z]), yaws
// in degrees about the up axis.
//
//   {
//     "name": "City",
//     "groundSize": [240, 240],
//     "walls": [{"name": "WallNorth", "center": [0, 5, 120.5], "size": [242, 10, 1]}, ...],
//     "playerSpawnGroups": [{"name": "PlayerSpawnPoints", "points": [[-23, 0, -23], ...]}],
//     "botSpawnGroups": [...],
//     "heavyObjects": [{"name": "Skyline0", "center": [...], "size": [...]}, ...],
//     "props": [{"template": "Props/Person", "position": [3.5, 0, -20], "yaw": 90}, ...]
//   }
//
// Walls are invisible boxes on layer 31 around the playable area; heavy objects are decoration
// boxes (renderers only) that low-end devices go without; props name a prop template.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Vector.h"

namespace Content {

struct MapBox {
  std::string name;
  std::vector<float> center;
  std::vector<float> size;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("name", &MapBox::name), Engine::Json::Field("center", &MapBox::center),
                      Engine::Json::Field("size", &MapBox::size)};
  }
};

struct MapSpawnGroup {
  std::string name;
  std::vector<std::vector<float>> points;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("name", &MapSpawnGroup::name),
                      Engine::Json::Field("points", &MapSpawnGroup::points)};
  }
};

struct MapProp {
  std::string templatePath;
  std::vector<float> position;
  float yaw = 0.0f;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("template", &MapProp::templatePath),
                      Engine::Json::Field("position", &MapProp::position), Engine::Json::Field("yaw", &MapProp::yaw)};
  }
};

struct MapData {
  std::string name;
  std::vector<float> groundSize;
  std::vector<MapBox> walls;
  std::vector<MapSpawnGroup> playerSpawnGroups;
  std::vector<MapSpawnGroup> botSpawnGroups;
  std::vector<MapBox> heavyObjects;
  std::vector<MapProp> props;

  static constexpr auto JsonFields() {
    using M = MapData;
    return std::tuple{Engine::Json::Field("name", &M::name),
                      Engine::Json::Field("groundSize", &M::groundSize),
                      Engine::Json::Field("walls", &M::walls),
                      Engine::Json::Field("playerSpawnGroups", &M::playerSpawnGroups),
                      Engine::Json::Field("botSpawnGroups", &M::botSpawnGroups),
                      Engine::Json::Field("heavyObjects", &M::heavyObjects),
                      Engine::Json::Field("props", &M::props)};
  }

  // The map in `text`, or none with the reason in `error`: malformed JSON, a value of the wrong
  // type, a vector of the wrong length, a ground or box size that is not positive, or no name.
  static std::optional<MapData> Parse(std::string_view text, std::string& error);
};

// [x, y, z] of a checked vector.
inline Engine::Vector3 ToVector3(const std::vector<float>& v) { return {v[0], v[1], v[2]}; }

}  // namespace Content
