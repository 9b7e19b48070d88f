// The skins the player owns and the one in use. Stored under "SkinSaveData".
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "UtilityFramework/SaveGame/SaveBaseSingleton.h"
#include "UtilityFramework/SaveGame/SerializableDictionary.h"

struct SkinData {
  bool unlocked = false;

  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("unlocked", &SkinData::unlocked)}; }
};

class SkinSaveData : public SaveBaseSingleton<SkinSaveData> {
 public:
  static constexpr std::string_view kFullName = "SkinSaveData";
  static constexpr std::string_view kDefaultSkinId = "default_0";

  // With the new skin id.
  static Engine::Event<const std::string&>& OnSkinChanged();
  // With the new flag.
  static Engine::Event<bool>& OnSkinRewardGot();

  // A new profile owns the default skin, unlocked.
  SkinSaveData();

  // Skin id to its record, in the order the skins were added.
  SerializableDictionary<std::string, SkinData>& skins() { return _skins; }
  const SerializableDictionary<std::string, SkinData>& skins() const { return _skins; }
  const std::string& currentSkinId() const { return _currentSkinId; }
  // Raises OnSkinChanged only when the id changes.
  void SetCurrentSkinId(const std::string& id);
  bool gotSkinReward() const { return _gotSkinReward; }
  // Raises OnSkinRewardGot only when the flag changes.
  void SetGotSkinReward(bool value);

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("_skins", &SkinSaveData::_skins),
                      Json::Field("_currentSkinId", &SkinSaveData::_currentSkinId),
                      Json::Field("_gotSkinReward", &SkinSaveData::_gotSkinReward)};
  }

 private:
  SerializableDictionary<std::string, SkinData> _skins;
  std::string _currentSkinId{kDefaultSkinId};
  bool _gotSkinReward = false;
};
