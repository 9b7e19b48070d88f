/*
 * Checks when the Halloween skin counts as on sale and what its countdown writes into a label. The
 * fixture gives the service a config record and a bundle repository that tests can rewrite, and
 * marks the skin reward as received, so that at first the date alone decides. A test then fixes
 * the simulated clock through SetLocalNow and calls the service, which answers from the save, the
 * two repositories and that clock. The save object and the clock are shared static state, so the
 * fixture renews the save around a test, and the time has to be set before the service is asked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "FixedRecord.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkin2025Repository.h"
#include "Scripts/Service/HalloweenSkin/HalloweenSkinService.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/UI/LocalizationStringFormat.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

using namespace std::chrono;
using Entity::HalloweenSkin::HalloweenSkinConfig;

using SaleRecord = TestSupport::FixedRecord<HalloweenSkinConfig>;

// Pastes the dates into the JSON as given, so a case can pass text that is no date at all. Nothing
// is escaped, so the arguments must not contain quotes.
std::string Sale(const char* start, const char* end, bool unlocked = true) {
  return std::string(R"({"unlocked": )") + (unlocked ? "true" : "false") + R"(, "startdate": ")" + start +
         R"(", "enddate": ")" + end + R"("})";
}

// Local time +01:00; the sale runs from 20 October to 1 November 2025, 23:59:59, local.
class HalloweenSkinServiceTest : public TestSupport::EngineTest {
 protected:
  HalloweenSkinServiceTest() {
    SkinSaveData::NewInstance();
    SkinSaveData::I()->SetGotSkinReward(true);
    // The countdown tests rely on this open window; the table test replaces the record in each
    // case.
    record.Set(Sale("2025-10-20", "2025-11-01T23:59:59"));
    service.SetConfigRepository(&record);
    service.SetBundleBoughtRepository(&granted);
  }
  // The body runs before the members are destroyed, so the save is renewed while the data folder
  // object still exists.
  ~HalloweenSkinServiceTest() override { SkinSaveData::NewInstance(); }

  // The clock takes UTC and an offset, so the hour removed here is added back when local time is
  // read: midnight on 20 October goes in as 23:00 UTC on the 19th.
  static void SetLocalNow(Engine::Clock::TimePoint local) { Engine::Clock::UseSimulated(local - hours(1), hours(1)); }

  // A label with its countdown helper, enabled.
  Game::LocalizationStringFormat* MakeLabel(const char* name) {
    Engine::SceneObject* obj = Engine::SceneObject::Create(name);
    auto* label = obj->AddComponent<Game::LocalizationStringFormat>();
    label->SetText(obj->AddComponent<Engine::Text>());
    return label;
  }

  TestSupport::TempDataDir data;
  SaleRecord record;
  Repository::HalloweenSkin::HalloweenSkin2025Repository granted;
  // Declared after the two repositories it holds pointers to, so it is destroyed before them.
  Service::HalloweenSkin::HalloweenSkinService service;
  const sys_days start = sys_days(year(2025) / 10 / 20);
  const Engine::Clock::TimePoint end = sys_days(year(2025) / 11 / 1) + hours(23) + minutes(59) + seconds(59);
};

TEST_F(HalloweenSkinServiceTest, TheSaleChecksFailInOrderAndBothBoundsAreInclusive) {
  struct Case {
    const char* what;
    bool gotSkinReward, bundleGranted;
    // An empty optional means there is no record at all, which is a different input from a record
    // without dates. Both have to refuse the sale.
    std::optional<std::string> json;
    Engine::Clock::TimePoint now;
    bool onSale;
  };
  const std::string window = Sale("2025-10-20", "2025-11-01T23:59:59");
  // The last row works through the offset: 23:00 UTC on 19 October is 00:00 local on the 20th,
  // exactly the start, so the sale is open. The month-first row is tried at the closing second, so
  // its time of day must be read as well as its date.
  const Case cases[] = {
      {"within the window", true, false, window, start + days(3), true},
      {"no skin reward, whatever the dates", false, false, window, start + days(3), false},
      {"bundle already granted", true, true, window, start + days(3), false},
      {"locked", true, false, Sale("2025-10-20", "2025-11-01T23:59:59", false), start + days(3), false},
      {"no record", true, false, std::nullopt, start + days(3), false},
      {"a second before the start", true, false, window, start - seconds(1), false},
      {"at the start", true, false, window, start, true},
      {"at the end", true, false, window, end, true},
      {"a second after the end", true, false, window, end + seconds(1), false},
      {"an unreadable start", true, false, Sale("20/10/2025", "2025-11-01"), start + days(3), false},
      {"an unreadable end", true, false, Sale("2025-10-20", "soon"), start + days(3), false},
      {"an empty end", true, false, Sale("2025-10-20", ""), start + days(3), false},
      {"no dates", true, false, R"({"unlocked": true})", start + days(3), false},
      {"the month-first form", true, false, Sale("10/20/2025", "11/1/2025 23:59:59"), end, true},
      {"UTC dates move to local time", true, false, Sale("2025-10-19T23:00:00Z", "2025-11-01T22:59:59Z"), start, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All inputs are set again for each case, because one service and one pair of repositories
    // serve the whole table and would otherwise carry over the previous reward, grant or record.
    SkinSaveData::I()->SetGotSkinReward(c.gotSkinReward);
    granted.Set(c.bundleGranted);
    record.Set(c.json);
    SetLocalNow(c.now);
    EXPECT_EQ(service.IsValidate(), c.onSale);
  }
}

TEST_F(HalloweenSkinServiceTest, TheCountdownPicksItsFormByTheTimeLeft) {
  struct Case {
    Engine::Clock::Duration left;
    const char* key;
    const char* first;
    std::optional<std::string> second;
    const char* shown;  // through the shipped English table
  };
  // The format changes only above a limit: exactly 60 minutes still uses minutes and exactly 24
  // hours still uses hours. The numbers are remainders, so those two show 60 % 60 = 0 and 24 % 24
  // = 0. Units below the second one are dropped, as with the 40 minutes in the last row.
  const Case cases[] = {
      {minutes(61), "common.time_left_hour", "01", "01", "01h 01m"},
      {minutes(60), "common.time_left_minute", "00", std::nullopt, "00m"},  // one hour has 0 minutes
      {minutes(59) + seconds(59), "common.time_left_minute", "59", std::nullopt, "59m"},
      {hours(24), "common.time_left_hour", "00", "00", "00h 00m"},
      {hours(25), "common.time_left_day", "01", "01", "01d 01h"},
      {days(12) + hours(3) + minutes(40), "common.time_left_day", "12", "03", "12d 03h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // New labels for each case, so text left by an earlier format cannot satisfy the checks.
    Game::LocalizationStringFormat* text = MakeLabel("countdown");
    Game::LocalizationStringFormat* outline = MakeLabel("outline");
    SetLocalNow(end - c.left);
    int calls = 0;
    service.UpdateCountdownTimer(text, outline, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    for (Game::LocalizationStringFormat* label : {text, outline}) {
      EXPECT_EQ(label->localizedString().TableEntryReference(), c.key);
      EXPECT_EQ(label->content(), c.first);
      // The minute format has a single value, so the second content is not checked for it.
      if (c.second) {
        EXPECT_EQ(label->content_2(), *c.second);
      }
      EXPECT_EQ(label->Text()->text(), c.shown);
    }
  }
}

TEST_F(HalloweenSkinServiceTest, WithNoTimeLeftOrNoSaleTheCountdownOnlyCallsBack) {
  Game::LocalizationStringFormat* text = MakeLabel("countdown");
  text->Text()->SetText("before");
  int calls = 0;
  SetLocalNow(end);  // still on sale, but nothing left to count
  // The missing outline is accepted here because this path writes to no label.
  service.UpdateCountdownTimer(text, nullptr, [&] { ++calls; });
  SkinSaveData::I()->SetGotSkinReward(false);
  SetLocalNow(end - days(2));
  service.UpdateCountdownTimer(text, text, [&] { ++calls; });
  // An empty callback must be tolerated too; the count of 2 comes from the two calls before this
  // one.
  service.UpdateCountdownTimer(text, text, nullptr);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(text->Text()->text(), "before");
  EXPECT_TRUE(text->localizedString().IsEmpty());
}

}  // namespace
