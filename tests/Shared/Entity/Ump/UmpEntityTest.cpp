/*
 * Checks the consent records: the flag computed from the stored number, the JSON form of the
 * snapshot, and the switch that turns consent on.
 */
#include <gtest/gtest.h>

#include "Shared/Entity/Ump/UmpConfig.h"
#include "Shared/Entity/Ump/UmpEntity.h"

using namespace Shared::Entity::Ump;

namespace {

// The flag compares with exactly 1, so 2 counts as false although it is not zero.
TEST(UmpEntityTest, GdprApplyIsTrueOnlyForOne) {
  for (const auto& [applies, expected] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}})
    EXPECT_EQ((UmpEntity{applies, "", "", ""}.GdprApply()), expected) << applies;
}

TEST(UmpEntityTest, TheSnapshotWritesItsComputedFlagAndReadsItsFourValues) {
  UmpEntity e{1, "tc", "11", "1YNN"};
  std::string text = Engine::Json::Serialize(e);
  EXPECT_EQ(text,
            R"({"gdprApplies":1,"TCString":"tc","PurposeConsents":"11","UsPrivacyString":"1YNN","GdprApply":true})");
  UmpEntity back;
  // The text claims false while gdprApplies is 1. The result stays true because the flag is
  // computed from the number and the stored copy is ignored on reading.
  Engine::Json::Populate(R"({"gdprApplies":1,"TCString":"tc","GdprApply":false})", back);
  EXPECT_EQ(back.TcString, "tc");
  EXPECT_TRUE(back.GdprApply());
  // A quoted "1" is not converted to a number; the read throws.
  EXPECT_THROW(Engine::Json::Populate(R"({"gdprApplies":"1"})", back), Engine::JsonError);
}

TEST(UmpEntityTest, TheSwitchFollowsAndroidOnly) {
  auto config = Engine::Json::From<UmpConfig>(
      Engine::JsonValue::parse(R"({"enable_consent_android":false,"enable_consent_iOS":true})"));
  EXPECT_FALSE(config.IsEnable());
  // Both values are reversed, so a switch that looked at the iOS value would fail one of the two
  // checks.
  config.IsAndroidEnable = true;
  config.IsIosEnable = false;
  EXPECT_TRUE(config.IsEnable());
}

}  // namespace
