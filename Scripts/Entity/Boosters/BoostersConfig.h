// The remote unlock levels of the two boosters.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Entity::Boosters {

// Carries an on/off flag and one level for each booster, mapped to JSON by JsonFields and readable
// through getters alone.
class BoostersConfig {
 public:
  static constexpr std::string_view kFullName = "Entity.Boosters.BoostersConfig";

  bool Unlocked() const { return _unlocked; }
  int SizeUpLevel() const { return _sizeUpLevel; }
  int ExtraTimeLevel() const { return _extraTimeLevel; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    // The keys differ from the member names: "increase_size_level" fills _sizeUpLevel. Renaming a
    // member is harmless, but changing a key breaks the match with the remote JSON.
    return std::tuple{Engine::Json::Field("unlocked", &BoostersConfig::_unlocked),
                      Engine::Json::Field("increase_size_level", &BoostersConfig::_sizeUpLevel),
                      Engine::Json::Field("extra_time_level", &BoostersConfig::_extraTimeLevel)};
  }

 private:
  bool _unlocked = false;
  int _sizeUpLevel = 0;
  int _extraTimeLevel = 0;
};

}  // namespace Entity::Boosters
