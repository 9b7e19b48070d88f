/*
 * Constants and small lookups that other code depends on are pinned here: layer numbers and their
 * bit masks, the area name taken from a diorama name, and the currency that belongs to a power-up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Scripts/Define/Define.h"
#include "Scripts/Define/Layers.h"

using Game::Define;
using Game::Layers;
using Game::LayersMask;

namespace {

// The layers run in groups of three from 9, so group n starts at 9 + 3n: group 6 gives 27, 28 and
// 29. A mask is 1 shifted by the layer number.
TEST(LayersTest, VortelLayersFollowTheRuleAtBothEnds) {
  EXPECT_EQ(Layers::VORTEL0, 9);
  EXPECT_EQ(Layers::ALTERNATE_VORTEL0, 10);
  EXPECT_EQ(Layers::IN_VORTEL0, 11);
  EXPECT_EQ(Layers::VORTEL6, 27);
  EXPECT_EQ(Layers::ALTERNATE_VORTEL6, 28);
  EXPECT_EQ(Layers::IN_VORTEL6, 29);
  EXPECT_EQ(LayersMask::VORTEL6, 1 << 27);
}

TEST(LayersTest, MasksAreOneBitEachAndTheWallIsTheSignBit) {
  // Bit 31 of a signed 32-bit mask is the sign, so this mask is negative and a test such as mask >
  // 0 would miss it.
  EXPECT_EQ(LayersMask::INVISIBLE_WALL, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(LayersMask::ON_GROUND, 256);
  EXPECT_EQ(LayersMask::DEFAULT, 1);
  EXPECT_EQ(LayersMask::IN_GAME_ADS, 1 << 30);
}

TEST(DefineTrackingTest, AreaNameDropsEveryDiorama) {
  struct Case {
    const char* diorama;
    const char* area;
  };
  // Removal isn't limited to the end: "DioramaCityDiorama" loses both and leaves "City", while
  // "Diorama" alone leaves an empty name.
  const Case cases[] = {
      {"CityDiorama", "City"}, {"Diorama", ""}, {"City", "City"}, {"DioramaCityDiorama", "City"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Define::Tracking::GetAreaName(c.diorama), c.area) << c.diorama;
}

TEST(DefineTrackingTest, OnlyTheTwoBoostersHaveACurrency) {
  // Addresses are compared, so the lookup has to return the shared currency object and not an
  // equal copy.
  EXPECT_EQ(Define::Tracking::GetPowerUpCurrencyName(EPowerUpType::MORE_TIME),
            &Define::Tracking::BoosterPlusTimeCurrency());
  EXPECT_EQ(Define::Tracking::GetPowerUpCurrencyName(EPowerUpType::BIGGER), &Define::Tracking::BoosterSizeUpCurrency());
  EXPECT_EQ(Define::Tracking::BoosterPlusTimeCurrency().Value(), "booster_plus_time");
  EXPECT_EQ(Define::Tracking::BoosterSizeUpCurrency().Value(), "booster_size_up");
  // The other power-ups give a null pointer, which a caller must check before reading a value.
  for (EPowerUpType other : {EPowerUpType::NONE, EPowerUpType::SHRINK, EPowerUpType::MAGNET, EPowerUpType::SPEED})
    EXPECT_EQ(Define::Tracking::GetPowerUpCurrencyName(other), nullptr) << static_cast<int>(other);
}

}  // namespace
