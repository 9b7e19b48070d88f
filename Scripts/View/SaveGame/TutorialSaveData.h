// One-time tutorial flags, all false for a new profile. Stored under "TutorialSaveData".
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "UtilityFramework/SaveGame/SaveBaseSingleton.h"

class TutorialSaveData : public SaveBaseSingleton<TutorialSaveData> {
 public:
  static constexpr std::string_view kFullName = "TutorialSaveData";

  // The first match was entered from the first start; while false the game skips home.
  bool firstIngameEnterred() const { return _firstIngameEnterred; }
  void SetFirstIngameEnterred(bool value) { _firstIngameEnterred = value; }
  // The score guide was shown at the first touch.
  bool ingameScorePassed() const { return _ingameScorePassed; }
  void SetIngameScorePassed(bool value) { _ingameScorePassed = value; }
  bool hardModePassed() const { return _hardModePassed; }
  void SetHardModePassed(bool value) { _hardModePassed = value; }
  // The free first BIGGER booster was granted.
  bool biggerBoosterPassed() const { return _biggerBoosterPassed; }
  void SetBiggerBoosterPassed(bool value) { _biggerBoosterPassed = value; }
  // The free first MORE_TIME booster was granted.
  bool moreTimeBoosterPassed() const { return _moreTimeBoosterPassed; }
  void SetMoreTimeBoosterPassed(bool value) { _moreTimeBoosterPassed = value; }

  static constexpr auto JsonFields() {
    using C = TutorialSaveData;
    using Engine::Json;
    return std::tuple{Json::Field("_firstIngameEnterred", &C::_firstIngameEnterred),
                      Json::Field("_ingameScorePassed", &C::_ingameScorePassed),
                      Json::Field("_hardModePassed", &C::_hardModePassed),
                      Json::Field("_biggerBoosterPassed", &C::_biggerBoosterPassed),
                      Json::Field("_moreTimeBoosterPassed", &C::_moreTimeBoosterPassed)};
  }

 private:
  bool _firstIngameEnterred = false;
  bool _ingameScorePassed = false;
  bool _hardModePassed = false;
  bool _biggerBoosterPassed = false;
  bool _moreTimeBoosterPassed = false;
};
