// The settings of a territory-conquest meta game that this game does not have: a serialisable
// record that nothing creates or reads, kept with its defaults.
#pragma once

#include <string>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Game {

// Holds plain values with defaults and one static table that pairs each member with a JSON key.
// The members carry no logic: nothing here checks, clamps or converts a value, and no setting
// adjusts another. JsonFields lists the members in their declaration order, each under a key
// spelled exactly like the member. A new setting therefore needs two edits, the member with its
// default and its entry in the table.
struct Map4XConfig {
  // The struct has no constructor, so these initialisers alone give a fresh record its values.
  bool isEnabled = true;
  // The default is the literal word DEFAULT, not an empty string, so a test for emptiness does not
  // tell an untouched setting from a filled one. The same holds for the other text settings below.
  std::string mapInfos = "DEFAULT";
  std::string productionFormulaInfo = "DEFAULT";
  std::string occupationFormulaInfo = "DEFAULT";
  std::string conquestFormulaInfo = "DEFAULT";
  std::string expeditionGrades = "DEFAULT";
  std::string expeditionStartCurrency = "DEFAULT";
  std::string expeditionSpeedUpCurrency = "DEFAULT";
  std::string botGrades = "DEFAULT";
  std::string conquerPlayCurrency = "DEFAULT";
  std::string conquerBoostPlayCurrency = "DEFAULT";
  // This and the five texts after it are separate from the four useCurrencyInsteadOfRV switches at
  // the end of the record. Changing a text leaves the switches as they are, and the reverse.
  std::string currencyInsteadOfRVRewards = "DEFAULT";
  std::string currencyInsteadOfRVConquestRewards = "DEFAULT";
  std::string currencyInsteadOfRVExpeditionRewards = "DEFAULT";
  std::string currencyInsteadOfRVOccupationRewards = "DEFAULT";
  std::string currencyInsteadOfRVOfflineRewards = "DEFAULT";
  std::string currencyInsteadOfRVLevelRewards = "DEFAULT";
  // A whole number, unlike the float settings that follow, so a fractional value cannot be held
  // here.
  int tilesAvailableForOccupation = 3;
  // Like the other members named as percentages, it defaults to a value between 0 and 1, not
  // between 0 and 100. Keep to that scale when editing: 0.5, not 50.
  float productionUnitsToOccupationPercentage = 0.5f;
  float productionCycleDuration = 10.0f;
  // The default is six times the minimum on the next line, 21600 against 3600. Changing one does
  // not move the other, so keep the pair in order by hand.
  float maxOfflineProductionDuration = 21600.0f;
  float minTimeForOfflineProduction = 3600.0f;
  float offlineProductionMultiplier = 1.0f;
  float occupationPostGameRVPercentage = 0.2f;
  float expeditionsTilesPercentage = 0.3f;
  int unlockInGameSettingsEachOccupiedTiles = 6;
  float timeToFinishExpeditionPerUnitDistance = 180.0f;
  // The two thresholds are stored independently. Their defaults lie on either side of 1, at 0.85
  // and 1.2, which leaves a band 0.35 wide between them.
  float expeditionFightDisadvantageThreshold = 0.85f;
  float expeditionFightAdvantageThreshold = 1.2f;
  // The three probabilities are independent values and not shares of one whole: the defaults 1.0,
  // 0.5 and 0.5 add up to 2.
  float expeditionDisadvantageLostProbability = 1.0f;
  float expeditionAdvantageLostProbability = 0.5f;
  float expeditionNeutralLostProbability = 0.5f;
  // Won and lost fights have their own values, 0.1 and 0.4, and neither is derived from the other.
  float fightWonUnitsLostPercentage = 0.1f;
  float fightLostUnitsLostPercentage = 0.4f;
  float botsDefencePowerRestorationPercentage = 0.1f;
  float botsDefencePowerFullRestorationInterval = 300.0f;
  float conquerAdvantageThreshold = 0.9f;
  // The three point settings are whole numbers and stand alone; the start value of 300 is not
  // taken off the target of 1000.
  int conquerAdvantageTargetPoints = 1000;
  int conquerAdvantageStartPoints = 300;
  int conquerDisadvantageTargetPoints = 2500;
  // All four switches start on, so a record left at its defaults has each of them enabled.
  bool useCurrencyInsteadOfRVProductionFinishUpgrade = true;
  bool useCurrencyInsteadOfRVOccupationBoostPlay = true;
  bool useCurrencyInsteadOfRVExpeditionSpeedUp = true;
  bool useCurrencyInsteadOfRVConquerBoostPlay = true;

  // Static and constexpr, because the table describes the type and not one record: it can be built
  // at compile time, and the member pointers are applied to a record later.
  static constexpr auto JsonFields() {
    using C = Map4XConfig;
    // The tuple's type is deduced from its entries, since the members differ in type, so adding or
    // reordering entries changes the return type. The key texts are what JSON data is matched by;
    // renaming a member alone keeps old data readable, while changing a key does not.
    return std::tuple{
        Engine::Json::Field("isEnabled", &C::isEnabled),
        Engine::Json::Field("mapInfos", &C::mapInfos),
        Engine::Json::Field("productionFormulaInfo", &C::productionFormulaInfo),
        Engine::Json::Field("occupationFormulaInfo", &C::occupationFormulaInfo),
        Engine::Json::Field("conquestFormulaInfo", &C::conquestFormulaInfo),
        Engine::Json::Field("expeditionGrades", &C::expeditionGrades),
        Engine::Json::Field("expeditionStartCurrency", &C::expeditionStartCurrency),
        Engine::Json::Field("expeditionSpeedUpCurrency", &C::expeditionSpeedUpCurrency),
        Engine::Json::Field("botGrades", &C::botGrades),
        Engine::Json::Field("conquerPlayCurrency", &C::conquerPlayCurrency),
        Engine::Json::Field("conquerBoostPlayCurrency", &C::conquerBoostPlayCurrency),
        Engine::Json::Field("currencyInsteadOfRVRewards", &C::currencyInsteadOfRVRewards),
        Engine::Json::Field("currencyInsteadOfRVConquestRewards", &C::currencyInsteadOfRVConquestRewards),
        Engine::Json::Field("currencyInsteadOfRVExpeditionRewards", &C::currencyInsteadOfRVExpeditionRewards),
        Engine::Json::Field("currencyInsteadOfRVOccupationRewards", &C::currencyInsteadOfRVOccupationRewards),
        Engine::Json::Field("currencyInsteadOfRVOfflineRewards", &C::currencyInsteadOfRVOfflineRewards),
        Engine::Json::Field("currencyInsteadOfRVLevelRewards", &C::currencyInsteadOfRVLevelRewards),
        Engine::Json::Field("tilesAvailableForOccupation", &C::tilesAvailableForOccupation),
        Engine::Json::Field("productionUnitsToOccupationPercentage", &C::productionUnitsToOccupationPercentage),
        Engine::Json::Field("productionCycleDuration", &C::productionCycleDuration),
        Engine::Json::Field("maxOfflineProductionDuration", &C::maxOfflineProductionDuration),
        Engine::Json::Field("minTimeForOfflineProduction", &C::minTimeForOfflineProduction),
        Engine::Json::Field("offlineProductionMultiplier", &C::offlineProductionMultiplier),
        Engine::Json::Field("occupationPostGameRVPercentage", &C::occupationPostGameRVPercentage),
        Engine::Json::Field("expeditionsTilesPercentage", &C::expeditionsTilesPercentage),
        Engine::Json::Field("unlockInGameSettingsEachOccupiedTiles", &C::unlockInGameSettingsEachOccupiedTiles),
        Engine::Json::Field("timeToFinishExpeditionPerUnitDistance", &C::timeToFinishExpeditionPerUnitDistance),
        Engine::Json::Field("expeditionFightDisadvantageThreshold", &C::expeditionFightDisadvantageThreshold),
        Engine::Json::Field("expeditionFightAdvantageThreshold", &C::expeditionFightAdvantageThreshold),
        Engine::Json::Field("expeditionDisadvantageLostProbability", &C::expeditionDisadvantageLostProbability),
        Engine::Json::Field("expeditionAdvantageLostProbability", &C::expeditionAdvantageLostProbability),
        Engine::Json::Field("expeditionNeutralLostProbability", &C::expeditionNeutralLostProbability),
        Engine::Json::Field("fightWonUnitsLostPercentage", &C::fightWonUnitsLostPercentage),
        Engine::Json::Field("fightLostUnitsLostPercentage", &C::fightLostUnitsLostPercentage),
        Engine::Json::Field("botsDefencePowerRestorationPercentage", &C::botsDefencePowerRestorationPercentage),
        Engine::Json::Field("botsDefencePowerFullRestorationInterval", &C::botsDefencePowerFullRestorationInterval),
        Engine::Json::Field("conquerAdvantageThreshold", &C::conquerAdvantageThreshold),
        Engine::Json::Field("conquerAdvantageTargetPoints", &C::conquerAdvantageTargetPoints),
        Engine::Json::Field("conquerAdvantageStartPoints", &C::conquerAdvantageStartPoints),
        Engine::Json::Field("conquerDisadvantageTargetPoints", &C::conquerDisadvantageTargetPoints),
        Engine::Json::Field("useCurrencyInsteadOfRVProductionFinishUpgrade",
                            &C::useCurrencyInsteadOfRVProductionFinishUpgrade),
        Engine::Json::Field("useCurrencyInsteadOfRVOccupationBoostPlay", &C::useCurrencyInsteadOfRVOccupationBoostPlay),
        Engine::Json::Field("useCurrencyInsteadOfRVExpeditionSpeedUp", &C::useCurrencyInsteadOfRVExpeditionSpeedUp),
        Engine::Json::Field("useCurrencyInsteadOfRVConquerBoostPlay", &C::useCurrencyInsteadOfRVConquerBoostPlay)};
  }
};

}  // namespace Game
