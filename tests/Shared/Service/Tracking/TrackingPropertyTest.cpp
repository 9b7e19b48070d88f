/*
 * Pins down how tracking values, properties and builders hold and print what they are given. A
 * value remembers which type it was made from, shown as a width letter, and has a text form and a
 * JSON form that can differ. Properties put a name on such a value, and the builders collect them
 * in order. These tests need no container or service.
 */
#include <gtest/gtest.h>

#include "Shared/Service/Tracking/AdUnit.h"
#include "Shared/Service/Tracking/CommonPropertyBuilder.h"
#include "Shared/Service/Tracking/CrashReason.h"
#include "Shared/Service/Tracking/NgEndGameParamsBuilder.h"
#include "Shared/Service/Tracking/TrackingProperty.h"
#include "Shared/Service/Tracking/TrackingScreen.h"
#include "TrackingTestSupport.h"

using namespace Shared::Service::Tracking;
using TrackingTest::Json;
using TrackingTest::Width;
using TrackingTest::Widths;

namespace {

TEST(TrackingPropertyTest, ValuesKeepTheirWidthsAndTextForms) {
  struct Case {
    // Each row goes through a different source type. The text is nullopt just for the three null
    // rows, and true shows that the forms differ: "True" as text, true as JSON.
    TrackingValue value;
    char width;
    std::optional<std::string> text;
    const char* json;
  };
  // A typed null pointer takes the path for C strings, which a bare nullptr would not.
  const char* nullText = nullptr;
  const Case cases[] = {
      {nullptr, 'n', std::nullopt, "null"},
      {nullText, 'n', std::nullopt, "null"},
      {std::optional<std::string>(), 'n', std::nullopt, "null"},
      {true, 'b', "True", "true"},
      {3, 'i', "3", "3"},
      {std::int64_t{1} << 40, 'l', "1099511627776", "1099511627776"},
      {0.1f, 'f', "0.1", "0.1"},
      {0.1, 'd', "0.1", "0.1"},
      {"x", 's', "x", R"("x")"},
      {TrackingScreen("home"), 'o', R"({"value":"home"})", R"({"value":"home"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(Width(c.value), c.width);
    EXPECT_EQ(c.value.ToText(), c.text);
    EXPECT_EQ(Engine::Json::Dump(c.value.ToJson()), c.json);
  }
}

TEST(TrackingPropertyTest, APropertyStoresAValueObjectsTextAndAnotherPropertysValue) {
  // Handing over a property takes out its value, so no property ends up nested in another.
  EXPECT_EQ(TrackingProperty("level", TrackingProperty::Level(3)).PropertyValue(), TrackingValue(3));
  EXPECT_EQ(TrackingProperty("screen", TrackingScreen::Ump()).PropertyValue(), TrackingValue("ump"));
  EXPECT_NE(TrackingProperty("reason", ReasonToDie::Unknown()).PropertyValue().TryGet<TrackingObject>(), nullptr);
  EXPECT_TRUE(TrackingProperty("none", nullptr).PropertyValue().IsNull());

  // NullValue is the text "null" and not an absent value, hence the quotes in the JSON.
  TrackingProperty mode = TrackingProperty::GameMode(GameMode::NullValue());
  EXPECT_EQ(mode.PropertyName(), "mode_game");
  EXPECT_EQ(mode.ToString(), R"({"n":"mode_game","v":"null"})");
  EXPECT_EQ(TrackingProperty::LevelDesign("d1").ToString(), R"({"n":"level_design","v":"d1"})");
  EXPECT_EQ(TrackingProperty::Level(3).ToString(), R"({"n":"level","v":3})");
}

TEST(TrackingPropertyTest, ValueObjectsAndTheAdUnitTests) {
  EXPECT_EQ(CrashReason::BgBackgroundTaskAssertionTimeoutExit().Value(), "bg_background_task_assertion_timeout_exit");
  EXPECT_EQ(&TrackingScreen::Loading(), &TrackingScreen::Loading()) << "made once";
  EXPECT_EQ(ExchangeItem::NoItem().ToString(), R"({"value":"null"})");
  EXPECT_TRUE(AdUnit::Rewarded().IsRewarded());
  EXPECT_FALSE(AdUnit::Mrec().IsBanner());
  EXPECT_TRUE(AdUnit("audio").IsAudio());
  EXPECT_TRUE(AdUnit::Interstitial().Equals("interstitial"));
}

TEST(TrackingPropertyTest, BuildersReplaceByNameAndKeepTheFirstPlace) {
  CommonPropertyBuilder builder;
  // Four calls leave three properties: the second SetLevel puts 4 in place 0, and session_id lands
  // in place 2.
  builder.SetLevel(3).SetGameMode("normal").SetLevel(4).SetSessionId(9);
  std::vector<TrackingProperty> built = builder.Build();
  ASSERT_EQ(built.size(), 3u);
  EXPECT_EQ(built[0].PropertyName(), "level");
  EXPECT_EQ(built[0].PropertyValue(), TrackingValue(std::int64_t{4}));
  EXPECT_EQ(built[2].PropertyName(), "session_id");

  NgEndGameParamsBuilder endGame;
  // The later live_remain of 1 replaces 2 but stays between result and count_x.
  endGame.SetResult("win").SetLiveRemain(2).SetCountX(3).SetContinueCount(1).SetLiveRemain(1);
  EXPECT_EQ(Json(endGame.Build()), R"({"result":"win","live_remain":1,"count_x":3,"continue":1})");
  EXPECT_EQ(Widths(endGame.Build()), "siii");
}

}  // namespace
