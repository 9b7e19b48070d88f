/*
 * Checks the conversion of colours to hex text, with and without alpha, and the replacement of
 * alpha alone.
 */
#include "UtilityFramework/Extensions/ColorExtension.h"

#include <gtest/gtest.h>

using Engine::Color;

namespace {

TEST(ColorExtensionTest, HexTexts) {
  struct Case {
    Color color;
    const char* rgb;
    const char* hexAlpha;
  };
  // Channels are clamped to 0..1, then scaled and rounded: 0.5 * 255 = 127.5 gives 80, 0.0039 *
  // 255 = 0.99 gives 01, 1.2 gives FF and -0.3 gives 00.
  const Case cases[] = {
      {{1, 0.5f, 0, 1}, "FF8000", "#FF8000FF"},
      {{1.2f, -0.3f, 0.0039f, 0}, "FF0001", "#FF000100"},
      {{0.2f, 0.4f, 0.6f, 0.5f}, "336699", "#33669980"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rgb);
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB(c.color), c.rgb);
    EXPECT_EQ(ColorExtension::ToHex(c.color), std::string("#") + c.rgb);
    EXPECT_EQ(ColorExtension::ToHex(c.color, true), c.hexAlpha);
  }
}

TEST(ColorExtensionTest, WithAlphaKeepsTheChannels) {
  Color c = ColorExtension::WithAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.25f);
  EXPECT_EQ(c.r, 0.1f);
  EXPECT_EQ(c.g, 0.2f);
  EXPECT_EQ(c.b, 0.3f);
  EXPECT_EQ(c.a, 0.25f);
}

}  // namespace
