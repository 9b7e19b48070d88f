/*
 * Checks how tracking properties are stored, replaced, read and removed through TrackingUtility.
 * The values live in StaticEventPropertyRegistry, which is static and so outlives a test; the
 * fixture clears it on both sides of each one. One test covers rejected input, the other the
 * accepted shapes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

using namespace Shared::Service::Tracking;

namespace {

class StaticEventPropertyRegistryTest : public ::testing::Test {
 protected:
  // Clearing first guards against properties left by other tests in the same process.
  void SetUp() override { StaticEventPropertyRegistry::Clear(); }
  void TearDown() override { StaticEventPropertyRegistry::Clear(); }
};

TEST_F(StaticEventPropertyRegistryTest, AFailingCallStoresNothing) {
  struct Case {
    const char* label;
    std::function<void()> call;
    const char* message;
  };
  // Where the input allows it, a valid "level" comes before the bad entry, so a setter that stored
  // while still checking would leave it behind.
  const Case cases[] = {
      {"odd length", [] { TrackingUtility::SetTrackingProperties(std::vector<TrackingValue>{"level"}); },
       "Invalid keyValueParams with length 1"},
      {"a number for a name",
       [] {
         TrackingUtility::SetTrackingProperties(std::vector<TrackingValue>{5, "x"});
       },
       "keyValueParams[0] is not string type."},
      {"a later bad name",
       [] {
         // Names sit at even indexes and values at odd ones, so the null at index 2 is the second
         // pair's name.
         TrackingUtility::SetTrackingProperties(std::vector<TrackingValue>{"level", 1, nullptr, 2});
       },
       "keyValueParams[2] is not string type."},
      {"a null value in a dictionary",
       [] {
         TrackingUtility::SetTrackingProperties(TrackingParams{{"level", 1}, {"area", nullptr}});
       },
       "e.Value == null for area"},
      {"an empty key in a dictionary",
       [] {
         TrackingUtility::SetTrackingProperties(TrackingParams{{"level", 1}, {"", 2}});
       },
       "string.IsNullOrEmpty(e.Key)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      c.call();
      // Reached only if the call returned without throwing.
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // The whole input must be checked before anything is stored.
    EXPECT_EQ(TrackingUtility::GetTrackingProperty("level"), std::nullopt);
  }
}

TEST_F(StaticEventPropertyRegistryTest, EveryShapeStoresInOrderAndAnAbsentNameIsNone) {
  // An empty list has an even length and is accepted as zero pairs.
  TrackingUtility::SetTrackingProperties(std::vector<TrackingValue>{});
  TrackingUtility::SetTrackingProperties(std::vector<TrackingValue>{"level", 1, "mode_game", GameMode::NullValue()});
  // Replaces the earlier "level" of 1, so 2 is read back below.
  TrackingUtility::SetTrackingProperties(TrackingParams{{"area", "park"}, {"level", 2}});
  TrackingUtility::SetTrackingProperties({TrackingProperty::LevelDesign("d"), TrackingProperty("session_id", 0)});
  // The stored 0 was an int; the new value replaces its type too and is compared as 64-bit.
  TrackingUtility::SetTrackingProperty("session_id", std::int64_t{77});
  EXPECT_EQ(TrackingUtility::GetTrackingProperty("level")->PropertyValue(), TrackingValue(2));
  EXPECT_EQ(TrackingUtility::GetTrackingProperty("mode_game")->PropertyValue(), TrackingValue("null"));
  EXPECT_EQ(TrackingUtility::GetTrackingProperty("session_id")->PropertyValue(), TrackingValue(std::int64_t{77}));
  EXPECT_EQ(TrackingUtility::GetTrackingProperty("absent"), std::nullopt);

  // What the game reads back it can put back.
  std::optional<TrackingProperty> mode = TrackingUtility::GetTrackingProperty("mode_game");
  TrackingUtility::SetTrackingProperty("mode_game", "normal");
  // Puts back the copy taken before "normal" was written, so the null game mode reads as the text
  // "null" again.
  TrackingUtility::SetTrackingProperty(*mode);
  EXPECT_EQ(TrackingUtility::GetTrackingProperty("mode_game")->PropertyValue(), TrackingValue("null"));

  // Removing a name that was never stored is accepted, and "area" stays untouched.
  TrackingUtility::RemoveTrackingProperties({"level", "absent"});
  EXPECT_EQ(TrackingUtility::GetTrackingProperty("level"), std::nullopt);
  EXPECT_NE(TrackingUtility::GetTrackingProperty("area"), std::nullopt);
}

}  // namespace
