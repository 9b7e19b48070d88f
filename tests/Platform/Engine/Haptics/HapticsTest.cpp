#include <gtest/gtest.h>

#include "Platform/Engine/Haptics/Haptics.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class HapticsTest : public TestSupport::EngineTest {};

TEST_F(HapticsTest, PlaysAreRecordedAndSilencedByTheGlobalSwitch) {
  EXPECT_TRUE(Haptics::enabled());
  for (HapticPreset preset : Enum<HapticPreset>::Values()) Haptics::Play(preset);
  ASSERT_EQ(Haptics::plays().size(), Enum<HapticPreset>::Count());
  EXPECT_EQ(Haptics::plays().front().preset, HapticPreset::Selection);
  EXPECT_EQ(Haptics::plays().back().preset, HapticPreset::SoftImpact);
  Haptics::ClearPlays();

  Haptics::SetEnabled(false);
  Haptics::Play(HapticPreset::HeavyImpact);
  EXPECT_TRUE(Haptics::plays().empty());

  Haptics::SetEnabled(true);
  Step(3, 0.25f);
  Haptics::Play(HapticPreset::Success);
  ASSERT_EQ(Haptics::plays().size(), 1u);
  EXPECT_EQ(Haptics::plays()[0].preset, HapticPreset::Success);
  EXPECT_EQ(Haptics::plays()[0].time, 0.75);
}

}  // namespace
