/*
 * Runs the four profile records through their setters, their stored JSON text and the save file,
 * and checks what comes back. The store, the records and their change events are reached through
 * static calls, so the fixture puts fresh ones in place before and after each test. Tests that go
 * to disk register the records first, then save or load; the others work on the records directly.
 * The setter events are checked by a table of cases on the same fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Files.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

namespace {

// Drops the store as well as the records, so what was set or registered before is gone from memory
// while the files stay on disk. Register the records again before the next load or save.
void FreshProfile() {
  SaveIO::ResetInstance();
  CommonSaveData::NewInstance();
  TutorialSaveData::NewInstance();
  PowerupsSaveData::NewInstance();
  SkinSaveData::NewInstance();
}

// The keys come in the object's own iteration order, so comparing the result checks the order as
// well as the names.
std::vector<std::string> Keys(const Engine::JsonValue& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// The data member is built before the constructor body runs and destroyed after the destructor
// body, so both resets happen while the temporary folder exists.
class ProfileRecordsTest : public TestSupport::EngineTest {
 protected:
  ProfileRecordsTest() { FreshProfile(); }
  ~ProfileRecordsTest() override { FreshProfile(); }

  // The mandatory file, unscrambled and parsed.
  static Engine::JsonValue StoredDocument() {
    // SimpleEncrypt undoes itself, so the call that scrambles a save also makes it readable. When
    // the file cannot be read the result is an empty value, and the checks on its keys then fail.
    auto bytes = Engine::Files::ReadAllBytes(std::string(SaveIO::MANDATORY_SAVE_NAME));
    if (!bytes) return {};
    SaveIO::SimpleEncrypt(*bytes);
    return Engine::JsonValue::parse(std::string(bytes->begin(), bytes->end()));
  }

  TestSupport::TempDataDir data;
};

// Checks the save from both ends: first the exact text on disk, then the values that fresh records
// read back from it.
TEST_F(ProfileRecordsTest, TheFourRecordsRoundTripThroughTheSaveFile) {
  SaveManager::RegisterAllSaveData();
  auto common = CommonSaveData::I();
  common->SetCoin(250);
  common->SetLevel(7);
  common->SetSoundSfx(false);
  common->SetTotalPlayTime(12.5f);
  common->SetUsername("Zoë");
  TutorialSaveData::I()->SetHardModePassed(true);
  // Indexing adds the entry, as a new profile has no boosters. MORE_TIME goes in before BIGGER,
  // and the stored keys below are 5 then 1: insertion order, not sorted order.
  PowerupsSaveData::I()->boosters()[EPowerUpType::MORE_TIME].amount = 2;
  PowerupsSaveData::I()->boosters()[EPowerUpType::BIGGER].amount = 1;
  SkinSaveData::I()->skins().Set("cat_3", SkinData{true});
  SkinSaveData::I()->SetCurrentSkinId("cat_3");
  SaveIO::I().Save(true, false);

  const Engine::JsonValue document = StoredDocument();
  // This is the order in which the records are registered, and it fixes their places in _values:
  // boosters are at index 2 and skins at index 3.
  const std::vector<std::string> names = {"CommonSaveData", "TutorialSaveData", "PowerupsSaveData", "SkinSaveData"};
  EXPECT_EQ(Keys(document), (std::vector<std::string>{"_keyValues", "_keys", "_values"}));
  EXPECT_EQ(document["_keys"], Engine::JsonValue(names));
  EXPECT_EQ(document["_keyValues"], Engine::JsonValue(names));
  // Each record is held as a string of JSON inside the outer document, so this compares text:
  // spacing, field order and number format all count.
  EXPECT_EQ(document["_values"][2],
            R"({"_boosters":{"_keyValues":[5,1],"_keys":[5,1],"_values":[{"amount":2},{"amount":1}]}})");
  EXPECT_EQ(document["_values"][3],
            R"({"_skins":{"_keyValues":["default_0","cat_3"],"_keys":["default_0","cat_3"],)"
            R"("_values":[{"unlocked":true},{"unlocked":true}]},"_currentSkinId":"cat_3","_gotSkinReward":false})");

  // Without fresh records the checks below would pass on the values still in memory, even if the
  // load did nothing.
  FreshProfile();
  SaveManager::RegisterAllSaveData();
  SaveIO::I().Load(true, true);
  EXPECT_EQ(CommonSaveData::I()->coin(), 250);
  EXPECT_EQ(CommonSaveData::I()->level(), 7);
  EXPECT_FALSE(CommonSaveData::I()->soundSfx());
  EXPECT_EQ(CommonSaveData::I()->totalPlayTime(), 12.5f);
  EXPECT_EQ(CommonSaveData::I()->username(), "Zoë");
  EXPECT_TRUE(TutorialSaveData::I()->hardModePassed());
  EXPECT_FALSE(TutorialSaveData::I()->biggerBoosterPassed());
  ASSERT_NE(PowerupsSaveData::I()->boosters().Find(EPowerUpType::MORE_TIME), nullptr);
  EXPECT_EQ(PowerupsSaveData::I()->boosters().Find(EPowerUpType::MORE_TIME)->amount, 2);
  EXPECT_EQ(SkinSaveData::I()->currentSkinId(), "cat_3");
  // default_0 is both in the fresh record and in the file, yet it is counted once: the two skins
  // are default_0 and cat_3.
  EXPECT_EQ(SkinSaveData::I()->skins().Count(), 2u);
}

// Stored values are found by these names, so a renamed field would no longer be read from an
// existing save. Adding, removing or moving a field also means changing this list.
TEST_F(ProfileRecordsTest, TheGeneralProfileIsStoredUnderItsFieldNamesInOrder) {
  const Engine::JsonValue stored = CommonSaveData::I()->GetData();
  EXPECT_EQ(Keys(stored), (std::vector<std::string>{"_firstPlayed",
                                                    "_totalPlayTime",
                                                    "_dayPlayed",
                                                    "_dayInYearPlayed",
                                                    "_username",
                                                    "_language",
                                                    "_soundBgm",
                                                    "_soundSfx",
                                                    "_vibrate",
                                                    "_notify",
                                                    "_adsRemoved",
                                                    "_isPremium",
                                                    "_doNotSellPersonalInfo",
                                                    "_tutorialDone",
                                                    "_rated",
                                                    "_rateAmount",
                                                    "_predictForceClose",
                                                    "_coin",
                                                    "_heart",
                                                    "_star",
                                                    "_gem",
                                                    "_score",
                                                    "_bestScore",
                                                    "_level",
                                                    "_stage",
                                                    "_timeGetHeartDataString",
                                                    "_dateTimeGetHeartCurrent",
                                                    "_totalTimeGetHeart"}));
  // Starting at -1 lets the first counted day bring the value to 0, as the day test further down
  // shows.
  EXPECT_EQ(stored["_dayPlayed"], -1);
  EXPECT_EQ(stored["_username"], "You");
  EXPECT_EQ(stored["_language"], "EN");
  EXPECT_EQ(stored["_level"], 1);
  EXPECT_EQ(stored["_soundBgm"], true);
  EXPECT_EQ(Keys(TutorialSaveData::I()->GetData()),
            (std::vector<std::string>{"_firstIngameEnterred", "_ingameScorePassed", "_hardModePassed",
                                      "_biggerBoosterPassed", "_moreTimeBoosterPassed"}));
}

// A new profile has no booster entries at all, rather than entries with an amount of zero.
TEST_F(ProfileRecordsTest, ANewProfileOwnsTheDefaultSkinAndNoBoosters) {
  const auto& skins = SkinSaveData::I()->skins();
  ASSERT_EQ(skins.Count(), 1u);
  ASSERT_NE(skins.Find("default_0"), nullptr);
  EXPECT_TRUE(skins.Find("default_0")->unlocked);
  EXPECT_EQ(SkinSaveData::I()->currentSkinId(), "default_0");
  EXPECT_TRUE(PowerupsSaveData::I()->boosters().Empty());
}

// ---------------------------------------------------------------- change events

struct EventCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  std::function<void(CommonSaveData&)> set;  // applied twice, with the same value
  int raisedByFirst;
  // Counted on top of raisedByFirst: 1 and 1 means two events in total, 1 and 0 means that the
  // repeated value was silent.
  int raisedBySecond;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EventCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class CommonEventsTest : public ProfileRecordsTest, public ::testing::WithParamInterface<EventCase> {};

// Listens to all the events listed below with one counter, so a setter that raised an additional
// one of them would show up as a count that is too high.
TEST_P(CommonEventsTest, SettersRaiseTheirEvents) {
  const EventCase& c = GetParam();
  int raised = 0;
  // The handlers refer to the local counter. The subscriptions are declared after it and so are
  // destroyed before it.
  std::vector<Engine::Event<>::Subscription> plain;
  std::vector<Engine::Event<bool>::Subscription> flags;
  for (auto* e :
       {&CommonSaveData::OnUsernameChanged, &CommonSaveData::OnDayPlayedChanged, &CommonSaveData::OnLanguageChanged,
        &CommonSaveData::OnCoinChanged, &CommonSaveData::OnHeartChanged, &CommonSaveData::OnStarChanged,
        &CommonSaveData::OnGemChanged, &CommonSaveData::OnScoreChanged, &CommonSaveData::OnBestScoreChanged,
        &CommonSaveData::OnLevelChanged, &CommonSaveData::OnStageChanged})
    plain.push_back(e().Scoped([&] { ++raised; }));
  // A separate loop because these events carry a bool: their type differs, and one braced list can
  // hold only one type.
  for (auto* e : {&CommonSaveData::OnBgmChanged, &CommonSaveData::OnSfxChanged, &CommonSaveData::OnVibrateChanged,
                  &CommonSaveData::OnNotifyChanged, &CommonSaveData::OnAdsRemoved, &CommonSaveData::OnPremiumChanged,
                  &CommonSaveData::OnDoNotSellPersonalInfoChanged, &CommonSaveData::OnTutorialChanged})
    flags.push_back(e().Scoped([&](bool) { ++raised; }));

  CommonSaveData& record = *CommonSaveData::I();
  c.set(record);
  EXPECT_EQ(raised, c.raisedByFirst);
  c.set(record);
  EXPECT_EQ(raised, c.raisedByFirst + c.raisedBySecond);
}

// What matters is the value a new record starts with. Music is already on and the name is already
// "You", yet setting them again raises an event each time. Coins start at 0, so SetCoin(0) is
// silent, while SetCoin(40) raises one event and its repeat none. A refused value, such as -5
// coins or level 0, raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Setters, CommonEventsTest,
    ::testing::Values(EventCase{"MusicOnEverySet", [](CommonSaveData& r) { r.SetSoundBgm(true); }, 1, 1},
                      EventCase{"VibrationOnEverySet", [](CommonSaveData& r) { r.SetVibrate(false); }, 1, 1},
                      EventCase{"UsernameOnEverySet", [](CommonSaveData& r) { r.SetUsername("You"); }, 1, 1},
                      EventCase{"DayPlayedOnEverySet", [](CommonSaveData& r) { r.SetDayPlayed(3); }, 1, 1},
                      EventCase{"AdsRemovedOnChangeOnly", [](CommonSaveData& r) { r.SetAdsRemoved(true); }, 1, 0},
                      EventCase{"PremiumUnchanged", [](CommonSaveData& r) { r.SetIsPremium(false); }, 0, 0},
                      EventCase{"CoinOnChangeOnly", [](CommonSaveData& r) { r.SetCoin(40); }, 1, 0},
                      EventCase{"CoinSameValue", [](CommonSaveData& r) { r.SetCoin(0); }, 0, 0},
                      EventCase{"CoinBelowZeroRefused", [](CommonSaveData& r) { r.SetCoin(-5); }, 0, 0},
                      EventCase{"LevelOnChangeOnly", [](CommonSaveData& r) { r.SetLevel(4); }, 1, 0},
                      EventCase{"LevelZeroRefused", [](CommonSaveData& r) { r.SetLevel(0); }, 0, 0},
                      EventCase{"StarMayGoNegative", [](CommonSaveData& r) { r.SetStar(-1); }, 1, 0},
                      EventCase{"PlainFieldsRaiseNothing",
                                [](CommonSaveData& r) {
                                  // Neither list of events above has an entry for these two
                                  // fields.
                                  r.SetRateAmount(2);
                                  r.SetFirstPlayed(true);
                                },
                                0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The guard looks at the new value and at the current one. A new value below the floor (0 for
// coins, 1 for the level) is refused and the field stays usable, but a current value already below
// the floor blocks further changes through the setter.
TEST_F(ProfileRecordsTest, GuardedCountersStayChangeableThroughTheirSetters) {
  auto record = CommonSaveData::I();
  record->SetCoin(-5);
  record->SetLevel(0);
  EXPECT_EQ(record->coin(), 0);
  EXPECT_EQ(record->level(), 1);
  // One warning for each refused call: -5 coins and level 0.
  EXPECT_EQ(log().Count(Engine::LogType::Warning), 2u);
  record->SetCoin(12);
  record->SetLevel(9);
  EXPECT_EQ(record->coin(), 12);
  EXPECT_EQ(record->level(), 9);

  // A value stored below the floor (by an older build) still locks the field.
  record->SetData(R"({"_coin":-3,"_level":0,"_star":-1})");
  // Fetched anew after SetData, so the checks below concern the record that I() now hands out.
  auto loaded = CommonSaveData::I();
  loaded->SetCoin(10);
  loaded->SetLevel(2);
  // The star setter accepts a negative number, as the event table shows, but once the count is
  // negative the field is locked in the same way as coins and level.
  loaded->SetStar(4);
  EXPECT_EQ(loaded->coin(), -3);
  EXPECT_EQ(loaded->level(), 0);
  EXPECT_EQ(loaded->star(), -1);

  // The same lock without a load in between: -2 is accepted, and the 5 that follows is refused.
  loaded->SetTotalTimeGetHeart(-2.0f);
  loaded->SetTotalTimeGetHeart(5.0f);
  EXPECT_EQ(loaded->totalTimeGetHeart(), -2.0f);
}

// JSON has no notation for NaN or infinity, so the setters must refuse them and keep the last
// finite value.
TEST_F(ProfileRecordsTest, FloatsThatAreNotFiniteAreNeverStored) {
  auto record = CommonSaveData::I();
  record->SetTotalPlayTime(3.5f);
  record->SetTotalTimeGetHeart(1.5f);
  // Two bad values through two setters give the four warnings expected below. The minus sign makes
  // the second setter see negative infinity, while a negated NaN is still NaN.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    record->SetTotalPlayTime(bad);
    record->SetTotalTimeGetHeart(-bad);
  }
  EXPECT_EQ(record->totalPlayTime(), 3.5f);
  EXPECT_EQ(record->totalTimeGetHeart(), 1.5f);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "not finite"), 4u);
}

// Both fields are set three times and raise one event: the first call repeats the starting value,
// the second changes it and the third repeats the change.
TEST_F(ProfileRecordsTest, SkinSettersRaiseOnlyOnChange) {
  std::vector<std::string> skins;
  std::vector<bool> rewards;
  auto s1 = SkinSaveData::OnSkinChanged().Scoped([&](const std::string& id) { skins.push_back(id); });
  auto s2 = SkinSaveData::OnSkinRewardGot().Scoped([&](bool got) { rewards.push_back(got); });
  auto record = SkinSaveData::I();
  record->SetCurrentSkinId("default_0");
  record->SetCurrentSkinId("cat_3");
  record->SetCurrentSkinId("cat_3");
  record->SetGotSkinReward(false);
  record->SetGotSkinReward(true);
  record->SetGotSkinReward(true);
  EXPECT_EQ(skins, std::vector<std::string>{"cat_3"});
  EXPECT_EQ(rewards, std::vector<bool>{true});
}

// A day counts when the local day of the year differs from the stored one. The first call stores
// day 62 and takes the count from -1 to 0, the second finds the same day and changes nothing, and
// the one made 24 hours later stores day 63 and counts 1.
TEST_F(ProfileRecordsTest, ANewLocalDayCountsOneMoreDayPlayed) {
  using namespace std::chrono;
  // 23:00 UTC on 1 March 2024 is already 2 March (day 62) two hours east.
  Engine::Clock::UseSimulated(sys_days{2024y / March / 1} + 23h, hours(2));
  int raised = 0;
  auto s = CommonSaveData::OnDayPlayedChanged().Scoped([&] { ++raised; });
  auto record = CommonSaveData::I();
  record->ValidateDayPlayed();
  EXPECT_EQ(record->dayInYearPlayed(), 62);
  EXPECT_EQ(record->dayPlayed(), 0);
  record->ValidateDayPlayed();
  EXPECT_EQ(raised, 1);
  Engine::Clock::Advance(hours(24));
  record->ValidateDayPlayed();
  EXPECT_EQ(record->dayInYearPlayed(), 63);
  EXPECT_EQ(record->dayPlayed(), 1);
  // The clock is set through static calls and nothing local restores it, so the March date is
  // replaced by hand.
  Engine::Clock::UseSimulated(sys_days{2026y / January / 1});
}

}  // namespace
