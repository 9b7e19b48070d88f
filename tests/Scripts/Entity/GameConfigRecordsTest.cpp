/*
 * Configuration and purchase records are read from JSON text, checked, and written back. The
 * config records share one table-driven test, which compares the written text exactly, so key
 * names, key order and number format all count. The purchase record has tests of its own, because
 * its dates pass through a separate parser and formatter that work in UTC. Throughout, a missing
 * key leaves a default, while a value of the wrong type throws.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "Platform/Engine/Json.h"
#include "Scripts/Entity/AIBot/AIBotConfig.h"
#include "Scripts/Entity/Boosters/BoostersConfig.h"
#include "Scripts/Entity/Halftime/HalftimeConfig.h"
#include "Scripts/Entity/HalloweenSkin/HalloweenSkinConfig.h"
#include "Scripts/Entity/IAP/RemoveAdsConfig.h"
#include "Scripts/Entity/LevelReward/LevelRewardConfig.h"
#include "Scripts/Entity/PremiumPurchaseData/PremiumPurchaseDataEntity.h"
#include "Scripts/Entity/RemoveAdsOffer/RemoveAdsOfferConfig.h"
#include "Shared/Entity/Game/ChaosStateConfig.h"
#include "Shared/Entity/Loading/LoadingToGameConfig.h"
#include "Shared/Entity/SkinReward/SkinRewardConfig.h"

namespace {

// Populate fills a record that was already built by its default constructor, so a key the text
// lacks keeps the constructor's value. T must be default constructible.
template <class T>
T Read(const std::string& text) {
  T record;
  Engine::Json::Populate(text, record);
  return record;
}

// Reads a text as the record and writes it back.
template <class T>
std::string RoundTrip(const std::string& text) {
  return Read<T>(text).ToString();
}

// One row of the table. The record type is hidden inside roundTrip, which lets records of
// different types share one loop.
struct RecordCase {
  const char* name;
  std::function<std::string(const std::string&)> roundTrip;
  std::string full;      // every key set; reads back to itself
  std::string defaults;  // what "{}" reads as
  const char* onKey;     // the switch key, for the wrong-type check
};

TEST(GameConfigRecordsTest, EveryRecordReadsItsKeysKeepsDefaultsForMissingOnesAndWritesItselfBack) {
  // The full texts have no spaces and list their keys in the order the record writes them. The
  // last record spells its switch "unlock" where the others use "unlocked", which is why each row
  // carries the key.
  const RecordCase cases[] = {
      {"RemoveAdsOfferConfig", RoundTrip<Entity::RemoveAdsOffer::RemoveAdsOfferConfig>, R"({"unlocked":true})",
       R"({"unlocked":false})", "unlocked"},
      {"RemoveAdsConfig", RoundTrip<Entity::IAP::RemoveAdsConfig>, R"({"unlocked":true,"show_after_level":5})",
       R"({"unlocked":false,"show_after_level":0})", "unlocked"},
      {"LevelRewardConfig", RoundTrip<Entity::LevelReward::LevelRewardConfig>, R"({"unlocked":true,"option":2})",
       R"({"unlocked":false,"option":0})", "unlocked"},
      {"HalftimeConfig", RoundTrip<Entity::Halftime::HalftimeConfig>, R"({"unlocked":true,"option":1})",
       R"({"unlocked":false,"option":0})", "unlocked"},
      {"BoostersConfig", RoundTrip<Entity::Boosters::BoostersConfig>,
       R"({"unlocked":true,"increase_size_level":3,"extra_time_level":7})",
       R"({"unlocked":false,"increase_size_level":0,"extra_time_level":0})", "unlocked"},
      {"AIBotConfig", RoundTrip<Entity::AIBot::AIBotConfig>, R"({"unlocked":true})", R"({"unlocked":false})",
       "unlocked"},
      {"HalloweenSkinConfig", RoundTrip<Entity::HalloweenSkin::HalloweenSkinConfig>,
       R"({"unlocked":true,"startdate":"2025-10-20T00:00:00","enddate":"2025-11-02T23:59:59"})",
       R"({"unlocked":false,"startdate":null,"enddate":null})", "unlocked"},
      {"ChaosStateConfig", RoundTrip<Shared::Entity::Game::ChaosStateConfig>,
       R"({"unlocked":true,"afterLevel":3,"vortelLevel":[5,10],"duration":8,"speedMultiplier":1.5})",
       R"({"unlocked":false,"afterLevel":0,"vortelLevel":[],"duration":0,"speedMultiplier":0.0})", "unlocked"},
      {"SkinRewardConfig", RoundTrip<Shared::Entity::SkinReward::SkinRewardConfig>,
       R"({"unlocked":true,"is_show_after_level":4,"free_skin_id":2,"ad_skin_id":5})",
       R"({"unlocked":false,"is_show_after_level":0,"free_skin_id":0,"ad_skin_id":0})", "unlocked"},
      {"LoadingToGameConfig", RoundTrip<Shared::Entity::Loading::LoadingToGameConfig>,
       R"({"unlock":true,"time_display":2})", R"({"unlock":false,"time_display":0})", "unlock"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A key that is read but not written, or written under another name, fails here.
    EXPECT_EQ(c.roundTrip(c.full), c.full);
    EXPECT_EQ(c.roundTrip("{}"), c.defaults);
    // Unknown keys are ignored; a key of the wrong type is an error, never a silent default.
    EXPECT_EQ(c.roundTrip(R"({"other":1})"), c.defaults);
    // This builds a text such as {"unlocked":"yes"}, a string where a boolean belongs.
    EXPECT_THROW(c.roundTrip(std::string(R"({")") + c.onKey + R"(":"yes"})"), Engine::JsonError);
  }
}

TEST(GameConfigRecordsTest, MissingLevelsReadAsZero) {
  // A lone switch turns the feature on while its level stays 0, so code using the record has to
  // cope with level 0.
  auto removeAds = Read<Entity::IAP::RemoveAdsConfig>(R"({"unlocked": true})");
  EXPECT_TRUE(removeAds.Unlocked());
  EXPECT_EQ(removeAds.ShowAfterLevel(), 0);

  auto boosters = Read<Entity::Boosters::BoostersConfig>(R"({"unlocked": true, "increase_size_level": 3})");
  EXPECT_TRUE(boosters.Unlocked());
  EXPECT_EQ(boosters.SizeUpLevel(), 3);
  EXPECT_EQ(boosters.ExtraTimeLevel(), 0);

  // A missing date is null, an empty one is kept as empty.
  auto sale = Read<Entity::HalloweenSkin::HalloweenSkinConfig>(R"({"unlocked": true, "enddate": ""})");
  // The two states stay apart: has_value is false for the missing start date, but true for the
  // empty end date.
  EXPECT_FALSE(sale.StartDate().has_value());
  ASSERT_TRUE(sale.EndDate().has_value());
  EXPECT_EQ(*sale.EndDate(), "");
}

using Entity::PremiumPurchaseData::PremiumPurchaseDataEntity;
using namespace std::chrono;

// Builds a UTC time point from calendar parts. The parts aren't checked, so callers must pass a
// real date.
PremiumPurchaseDataEntity::DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(PremiumPurchaseDataEntityTest, DatesAreWrittenAsUtcTextAndReadBack) {
  // The purchase date comes first and the expiry second; both have the same type, so a swap would
  // still compile.
  PremiumPurchaseDataEntity e(At(2024, 3, 5, 10, 0, 0), At(2024, 3, 8, 10, 0, 0));
  EXPECT_EQ(e.ToString(),
            R"({"purchase_date":"2024-03-05T10:00:00Z","exp_date":"2024-03-08T10:00:00Z","has_reminded":false})");
  e.HasReminded = true;
  // A quarter of a second is written as .25: the fraction appears only when it isn't zero, and
  // without trailing zeros.
  e.PurchaseDate += milliseconds{250};
  const std::string text = e.ToString();
  EXPECT_NE(text.find(R"("purchase_date":"2024-03-05T10:00:00.25Z")"), std::string::npos) << text;
  // Equality after the round trip shows that neither the fraction nor the changed flag is lost.
  EXPECT_EQ(Read<PremiumPurchaseDataEntity>(text), e);

  // A missing key keeps its default.
  auto partial = Read<PremiumPurchaseDataEntity>(R"({"exp_date":"2024-03-08T10:00:00Z"})");
  EXPECT_EQ(partial.ExpirationDate, At(2024, 3, 8, 10, 0, 0));
  // The default is the clock's epoch, not an empty value, so a record without a purchase date
  // looks like a very old purchase.
  EXPECT_EQ(partial.PurchaseDate, PremiumPurchaseDataEntity::DateTime{});
  EXPECT_FALSE(partial.HasReminded);
}

TEST(PremiumPurchaseDataEntityTest, ParseAcceptsTheIsoFormsAndRejectsTheRest) {
  struct Case {
    const char* text;
    PremiumPurchaseDataEntity::DateTime expected;
  };
  // A text without a zone counts as UTC. An offset is subtracted: 12:30 at +02:30 and 08:00 at
  // -02:00 both give 10:00. Seven fraction digits are kept, so .1234567 is 123456700 ns. The last
  // two rows cover a leap day and a time one second before the epoch.
  const Case good[] = {
      {"2024-03-05T10:00:00Z", At(2024, 3, 5, 10, 0, 0)},
      {"2024-03-05T10:00:00", At(2024, 3, 5, 10, 0, 0)},
      {"2024-03-05T12:30:00+02:30", At(2024, 3, 5, 10, 0, 0)},
      {"2024-03-05T08:00:00-02:00", At(2024, 3, 5, 10, 0, 0)},
      {"2024-03-05T10:00:00.1234567Z", At(2024, 3, 5, 10, 0, 0) + nanoseconds{123456700}},
      {"2024-02-29T23:59:59Z", At(2024, 2, 29, 23, 59, 59)},
      {"1969-12-31T23:59:59Z", At(1969, 12, 31, 23, 59, 59)},
  };
  for (const auto& c : good) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PremiumPurchaseDataEntity::ParseUtc(c.text), c.expected);
  }
  // Times before 1970 have a negative count, so the split into day and time must round down: -1 s
  // is day -1 plus 86399 s, or 23:59:59. Rounding toward zero would give the wrong day.
  EXPECT_EQ(PremiumPurchaseDataEntity::FormatUtc(At(1969, 12, 31, 23, 59, 59)), "1969-12-31T23:59:59Z");
  // The rejected texts include days and months that don't exist, hour 24, a point without digits,
  // trailing text, a space in place of the T, and an offset hour with one digit.
  for (const char* bad :
       {"", "2024-03-05", "2024-02-30T10:00:00Z", "2024-13-01T10:00:00Z", "2024-03-05T24:00:00Z",
        "2024-03-05T10:00:00.Z", "2024-03-05T10:00:00Zjunk", "2024-03-05 10:00:00Z", "2024-03-05T10:00:00+2:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(PremiumPurchaseDataEntity::ParseUtc(bad), Engine::JsonError);
  }
  // A number in a date key is an error too; it isn't taken as a timestamp.
  EXPECT_THROW(Read<PremiumPurchaseDataEntity>(R"({"purchase_date":5})"), Engine::JsonError);
}

}  // namespace
