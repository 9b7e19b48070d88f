// The remote decoration rule: from which level decorations unlock and each decoration's colours
// and lives, by decoration id. Nothing reads it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::RemoteConfig {

struct DecorationData {
  static constexpr std::string_view kFullName = "Shared.RemoteConfig.DecorationData";

  int Id = 0;
  int LevelUnlock = 0;
  int TotalColor = 0;
  std::string LivesPerColor;

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    using D = DecorationData;
    return std::tuple{Engine::Json::Field("id", &D::Id), Engine::Json::Field("level_unlock", &D::LevelUnlock),
                      Engine::Json::Field("total_color", &D::TotalColor),
                      Engine::Json::Field("lives_per_color", &D::LivesPerColor)};
  }
};

// Decorations by id; in JSON an object whose member names are the ids.
using DecorationDataMap = Utils::OrderedMap<int, DecorationData>;
void to_json(Engine::JsonValue& j, const DecorationDataMap& map);
// Throws Engine::JsonError for a member name that is not an int, or a member that is no record.
void from_json(const Engine::JsonValue& j, DecorationDataMap& map);

struct DecorationConfig {
  static constexpr std::string_view kFullName = "Shared.RemoteConfig.DecorationConfig";

  int Unlock = 0;
  int FirstLevel = 0;
  DecorationDataMap DictDecorConfig;

  // Unlock 1, first level 2 and the decorations of the text resource "Jsons/decorConfig" (none,
  // logged, when it is missing or does not read).
  static DecorationConfig NewClientDefault();
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    using D = DecorationConfig;
    return std::tuple{Engine::Json::Field("unlock", &D::Unlock), Engine::Json::Field("first_level", &D::FirstLevel),
                      Engine::Json::Field("dictDecorConfig", &D::DictDecorConfig)};
  }
};

}  // namespace Shared::RemoteConfig
