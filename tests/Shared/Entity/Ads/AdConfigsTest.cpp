/*
 * Feeds JSON text to the ad configuration records and compares the resulting fields, or writes
 * records out and compares the exact text. The plain records are parsed on their own, while the
 * stored ones also go through the engine preferences or a simulated clock. Exact text matters
 * because it is the form in which the records are saved and read again, so a renamed key or a
 * changed order shows up here.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../../Core/Repository/RepositoryFixture.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Prefs.h"
#include "Shared/Entity/Ads/AdUnitsConfig.h"
#include "Shared/Entity/Ads/InterstitialAdEntity.h"
#include "Shared/Entity/Ads/MrecPositionEntity.h"
#include "Shared/Entity/Ads/RuleConfigs.h"
#include "Shared/Entity/AudioAds/AudioAdsConfig.h"
#include "Shared/Entity/InPlayAds/InplayAdsConfig.h"
#include "Shared/Repository/Ads/MrecPositionRepository.h"
#include "Shared/Utilities/DateTimeUtils.h"
#include "Support/EngineFixture.h"

using namespace Shared::Entity::Ads;
using Engine::Json;
using namespace std::chrono;

namespace {

// Starts from a value-initialised record and fills it in place, so a key absent from the text
// keeps the record's default. A JsonError from the read passes through to the caller.
template <class T>
T Parse(const std::string& text) {
  T value{};
  Json::Populate(text, value);
  return value;
}

TEST(AdConfigsTest, AdUnitListsKeepAnEmptyListAndIgnoreWhatNothingReads) {
  auto banners = Parse<MultipleBannerAdsConfig>(R"({"unlocked": true, "refresh_rate": 30, "ad_units": []})");
  EXPECT_TRUE(banners.Unlocked);
  EXPECT_EQ(banners.RefreshRateInSeconds, 30);
  EXPECT_TRUE(banners.AdUnits.empty());

  // Capping and refresh rate are carried, and the units read the same with or without them.
  const std::string units =
      R"("ad_units": [{"id": "rv1", "aps_id": "slot", "placement_name": null}, {"id": "rv2", "config": {"floor": 0.5}}])";
  // The same units text is put into both records, so a difference in the units could come only
  // from the extra keys in front of it.
  auto plain = Parse<MultipleRewardedAdsConfig>("{\"unlocked\": true, " + units + "}");
  auto capped =
      Parse<MultipleRewardedAdsConfig>(R"({"unlocked": true, "capping": 3, "refresh_rate": 10, )" + units + "}");
  // Comparing the serialised lists covers each written field at once, without listing them.
  EXPECT_EQ(Json::Serialize(plain.AdUnits), Json::Serialize(capped.AdUnits));
  EXPECT_EQ(capped.Capping, 3);
  EXPECT_FALSE(plain.Capping.has_value());
  ASSERT_EQ(plain.AdUnits.size(), 2u);
  EXPECT_EQ(plain.AdUnits[0].ApsId, "slot");
  EXPECT_FALSE(plain.AdUnits[0].PlacementName.has_value());
  EXPECT_FALSE(plain.AdUnits[0].Config.has_value());
  ASSERT_TRUE(plain.AdUnits[1].Config.has_value());
  EXPECT_EQ(plain.AdUnits[1].Config->Floor, 0.5);
  EXPECT_FALSE(plain.AdUnits[1].Config->Ceiling.has_value()) << "an absent bound stays absent";

  auto interstitials = Parse<MultipleInterstitialAdsConfig>(
      R"({"capping": 3, "refresh_rate": 10, "ad_units": [{"id": "is1", "aps_id_static": "s", "aps_id_video": "v"}]})");
  EXPECT_FALSE(interstitials.Unlocked);
  ASSERT_EQ(interstitials.AdUnits.size(), 1u);
  // Joining the two values checks both and their order: swapped fields would give "vs".
  EXPECT_EQ(interstitials.AdUnits[0].ApsIdStatic + interstitials.AdUnits[0].ApsIdVideo, "sv");
}

TEST(AdConfigsTest, RuleRecordsWriteTheirPrivateFieldsOnlyAndMissingKeysKeepTheirDefaults) {
  // Only one of the three keys is given, so the other two getters must report their zero defaults.
  auto interstitial = Parse<InterstitialConfig>(R"({"is_first_show_level": 5})");
  EXPECT_EQ(interstitial.EnableAfterLevel(), 5);
  EXPECT_EQ(interstitial.LevelSpace(), 0);
  EXPECT_EQ(interstitial.IntervalSeconds(), 0);
  EXPECT_EQ(InterstitialConfig(3, 2, 30).ToString(),
            R"({"is_first_show_level":3,"is_show_after_level":2,"time_interval":30})");
  EXPECT_EQ(BannerConfig(4).ToString(), R"({"is_first_show_level":4})");
  EXPECT_EQ(Parse<BannerConfig>("{}").EnableAfterLevel(), 0);

  auto adsBreak = Parse<AdsBreakConfig>(R"({"time_display": 2})");
  EXPECT_FALSE(adsBreak.Unlock);
  EXPECT_EQ(adsBreak.TimeDisplay, 2);

  using Shared::Entity::AudioAds::AudioAdsConfig;
  // The two keys differ only in case and hold opposite values. The result true proves that the
  // exact spelling is matched and that the later lower-case key does not overwrite it.
  auto audio =
      Parse<AudioAdsConfig>(R"({"Unlocked": true, "unlocked": false, "retry": 2, "priority": [{"adType": "a"}]})");
  EXPECT_TRUE(audio.Unlocked) << "the audio record's switch has a capital U";
  EXPECT_EQ(audio.Retry(), 2);
  ASSERT_EQ(audio.Priorities.size(), 1u);
  EXPECT_EQ(audio.Priorities[0].AdType, "a");
  // The ignored lower-case key is not written back, and the values that were not given appear as
  // zeros.
  EXPECT_EQ(audio.ToString(),
            R"({"Unlocked":true,"retry":2,"first_show_level":0,"interval_by_level":0,"priority":[{"adType":"a"}]})");

  auto inPlay = Parse<Shared::Entity::InPlayAds::InplayAdsConfig>(R"({"placements": {"home": ["b", "a"]}})");
  EXPECT_FALSE(inPlay.Unlocked);
  EXPECT_EQ(inPlay.Placements->at("home"), (std::vector<std::string>{"b", "a"})) << "the list keeps its order";
  // A value of the wrong type fails the read, naming the field, for the repository base to handle.
  EXPECT_THROW(Parse<InterstitialConfig>(R"({"time_interval": "30"})"), Engine::JsonError);
}

// Covers the records that are kept between runs, either through a repository or with a time stamp
// that depends on the clock's zone.
class AdStoredRecordsTest : public TestSupport::RepositoryTest {};

TEST_F(AdStoredRecordsTest, AnMrecPlacementKeepsItsFirstPosition) {
  // The name given here is the preference key that the raw text is read from below.
  Configure(R"({"Shared.Repository.Ads.MrecPositionRepository": {"name": "mrec_position", "default_value": "null"}})");
  Shared::Repository::Ads::MrecPositionRepository repository;
  repository.Add("home", {10, 20});
  // The second Add for a placement already held is ignored, so 10 and 20 remain in the stored text
  // instead of 30 and 40.
  repository.Add("home", {30, 40});
  EXPECT_EQ(Engine::Prefs::GetString("mrec_position"), R"({"positions":{"home":{"x":10.0,"y":20.0}}})");

  // The entity is a local copy, and the deletions below are not saved through the repository.
  MrecPositionEntity entity = *repository.Get();
  EXPECT_EQ(entity.GetPosition("home").x, 10.0f);
  // An unknown placement gives zero, which could also be a real coordinate, so Contains is what
  // tells the two apart.
  EXPECT_EQ(entity.GetPosition("shop").x, 0.0f);
  EXPECT_TRUE(entity.Contains("home"));
  // Delete returns whether something was removed, so an unknown name gives false and leaves the
  // map as it was.
  EXPECT_FALSE(entity.Delete("shop"));
  EXPECT_TRUE(entity.Delete("home"));
  EXPECT_TRUE(entity.IsEmpty());
  // A new entity has no map at all, written as null, yet IsEmpty and Contains must still answer
  // without one.
  MrecPositionEntity fresh;
  EXPECT_TRUE(fresh.IsEmpty());
  EXPECT_FALSE(fresh.Contains("home"));
  EXPECT_EQ(Json::Serialize(fresh), R"({"positions":null})");
}

TEST_F(AdStoredRecordsTest, TheCloseTimeIsWrittenWithTheLocalOffsetAndReadBackFromAnyOffset) {
  // The simulated time is 13:30:00.250 UTC in a zone two hours ahead, so local time is
  // 15:30:00.25. The written fraction drops its trailing zero.
  Engine::Clock::UseSimulated(sys_days(year(2024) / 3 / 5) + hours(13) + minutes(30) + milliseconds(250), hours(2));
  InterstitialAdEntity entity;
  entity.CloseTime = Engine::Clock::LocalNow();
  entity.CappingMap["home"] = 2;
  const std::string text = Json::Serialize(entity);
  EXPECT_EQ(text, R"({"close_time":"2024-03-05T15:30:00.25+02:00","capping_map":{"home":2}})");
  // Reading the text again must give the same local time, including the milliseconds, or a saved
  // close time would drift on each load.
  EXPECT_EQ(Parse<InterstitialAdEntity>(text).CloseTime, entity.CloseTime);

  struct Case {
    const char* stored;
    Engine::Clock::TimePoint local;  // in the +02:00 zone
  };
  const auto day = sys_days(year(2024) / 3 / 5);
  // A stored offset is removed to reach UTC, then the local one is added. For the second case,
  // 13:30:00.5 at -05:00 is 18:30:00.5 UTC, which is 20:30:00.5 here. The fourth passes midnight:
  // 23:30 UTC becomes 01:30 on the next day.
  const Case cases[] = {
      {"2024-03-05T13:30:00Z", day + hours(15) + minutes(30)},
      {"2024-03-05T13:30:00.5-05:00", day + hours(20) + minutes(30) + milliseconds(500)},
      {"2024-03-05T13:30:00", day + hours(13) + minutes(30)},  // no offset: already local
      {"2024-03-05T23:30:00+00:00", day + days(1) + hours(1) + minutes(30)},
      {"0001-01-01T00:00:00", sys_days(year(1900) / 1 / 1) + hours(2)},  // "never" reads as the earliest date
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(Parse<InterstitialAdEntity>(std::string(R"({"close_time":")") + c.stored + "\"}").CloseTime, c.local);
  }
  // These are refused in turn for being no date, for month 13, for a day February does not have,
  // and for an offset without two-digit hours and minutes.
  for (const char* bad : {"yesterday", "2024-13-05T13:30:00Z", "2024-02-30T10:00:00Z", "2024-03-05T13:30:00+2"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Shared::Utilities::DateTimeUtils::ParseIso8601(bad).has_value());
  }
  // The parser itself reports failure with an empty optional, while the record turns it into a
  // JsonError, so a bad date is not taken for a default.
  EXPECT_THROW(Parse<InterstitialAdEntity>(R"({"close_time":"yesterday"})"), Engine::JsonError);
}

}  // namespace
