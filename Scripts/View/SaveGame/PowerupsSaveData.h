// The player's booster stock. Stored under "PowerupsSaveData"; the booster manager adds entries
// on demand.
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Scripts/View/SaveGame/EPowerUpType.h"
#include "UtilityFramework/SaveGame/SaveBaseSingleton.h"
#include "UtilityFramework/SaveGame/SerializableDictionary.h"

struct BoosterData {
  // Boosters of the kind in stock.
  int amount = 0;

  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("amount", &BoosterData::amount)}; }
};

class PowerupsSaveData : public SaveBaseSingleton<PowerupsSaveData> {
 public:
  static constexpr std::string_view kFullName = "PowerupsSaveData";

  // Empty for a new profile.
  SerializableDictionary<EPowerUpType, BoosterData>& boosters() { return _boosters; }
  const SerializableDictionary<EPowerUpType, BoosterData>& boosters() const { return _boosters; }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("_boosters", &PowerupsSaveData::_boosters)};
  }

 private:
  SerializableDictionary<EPowerUpType, BoosterData> _boosters;
};
