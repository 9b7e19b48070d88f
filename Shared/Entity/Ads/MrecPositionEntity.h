// The screen positions (dp) at which the MREC placements were registered. A placement keeps the
// first position ever stored for it: later registrations put the old entry back unchanged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Vector.h"

namespace Shared::Entity::Ads {

struct MrecPositionEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.MrecPositionEntity";

  struct Pos {
    float X = 0;
    float Y = 0;

    Pos() = default;
    Pos(float x, float y) : X(x), Y(y) {}

    static constexpr auto JsonFields() {
      return std::tuple{Engine::Json::Field("x", &Pos::X), Engine::Json::Field("y", &Pos::Y)};
    }
  };
  using PositionMap = std::map<std::string, Pos>;

  // Absent until the first position is added.
  std::optional<PositionMap> positions;

  // The map, made empty on first access when absent.
  PositionMap& Positions();
  void AddPosition(const std::string& placement, Engine::Vector2 position);
  // (0, 0) for a placement without an entry.
  Engine::Vector2 GetPosition(const std::string& placement) const;
  bool Contains(const std::string& placement) const;
  // True when an entry was removed.
  bool Delete(const std::string& placement);
  bool IsEmpty() const { return !positions || positions->empty(); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("positions", &MrecPositionEntity::positions)};
  }
};

inline void to_json(Engine::JsonValue& j, const MrecPositionEntity::Pos& p) { j = Engine::Json::To(p); }
inline void from_json(const Engine::JsonValue& j, MrecPositionEntity::Pos& p) { Engine::Json::Read(j, p); }

}  // namespace Shared::Entity::Ads
