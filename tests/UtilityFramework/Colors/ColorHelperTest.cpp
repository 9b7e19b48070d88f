/*
 * Checks the named colour table and the colour arithmetic against values worked out by hand. Table
 * lookups must match exactly and fall back to white outside the range, while computed colours are
 * compared with a small tolerance. Arithmetic results may leave the 0..1 range, and several cases
 * depend on that.
 */
#include "UtilityFramework/Colors/ColorHelper.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Random.h"

using Engine::Color;
using Mode = ColorHelper::ColoringMode;

namespace {

// Compares channel by channel, alpha included, so a failure names the channel; a tolerance of 0
// demands equal floats.
void ExpectNear(Color actual, Color expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.r, expected.r, tol);
  EXPECT_NEAR(actual.g, expected.g, tol);
  EXPECT_NEAR(actual.b, expected.b, tol);
  EXPECT_NEAR(actual.a, expected.a, tol);
}

// Turns byte channels into an opaque colour, for example 128 into 128 / 255 = 0.50196.
Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

TEST(ColorHelperTest, NamedColoursInAlphabeticalOrder) {
  struct Case {
    int index;
    Color expected;
  };
  // Indices 2 and 20 hold the same value: equal colours under two names keep separate slots, so
  // removing one would shift every later index.
  const Case cases[] = {
      {0, Rgb(240, 248, 255)},  {2, Rgb(0, 255, 255)},    {7, Rgb(0, 0, 0)},         {9, Rgb(0, 0, 255)},
      {12, Rgb(222, 184, 135)}, {20, Rgb(0, 255, 255)},   {35, Rgb(47, 79, 79)},     {50, Rgb(128, 128, 128)},
      {51, Rgb(0, 128, 0)},     {66, Rgb(250, 250, 210)}, {100, Rgb(255, 69, 0)},    {113, Rgb(255, 0, 0)},
      {120, Rgb(255, 245, 238)}, {136, Rgb(255, 255, 255)}, {138, Rgb(255, 255, 0)}, {139, Rgb(154, 205, 50)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    ExpectNear(ColorHelper::GetColorAt(c.index), c.expected, 0.0f);
  }
  ExpectNear(ColorHelper::GetColorAt(12), ColorHelper::Burlywood, 0.0f);
  ExpectNear(ColorHelper::GetColorAt(66), ColorHelper::LightGoldenodYellow, 0.0f);
  ExpectNear(ColorHelper::GetColorAt(105), ColorHelper::PaleVioletred, 0.0f);
  ExpectNear(ColorHelper::GetColorAt(139), ColorHelper::YellowGreen, 0.0f);
}

TEST(ColorHelperTest, IndicesOutsideTheTableGiveWhite) {
  // The table ends at 139, so 140 is the first index past it. The last value is the smallest int,
  // written as a subtraction because 2147483648 does not fit an int literal.
  for (int index : {-1, 140, 1000, -2147483647 - 1}) {
    SCOPED_TRACE(index);
    ExpectNear(ColorHelper::GetColorAt(index), ColorHelper::White, 0.0f);
    Color c;
    // The output is set to white even when the lookup fails, so callers can use it without
    // checking the result.
    EXPECT_FALSE(ColorHelper::TryGetColorAt(index, c));
    ExpectNear(c, ColorHelper::White, 0.0f);
  }
  Color c;
  // Index 136 really is white: only the returned true tells it apart from the fallback.
  EXPECT_TRUE(ColorHelper::TryGetColorAt(136, c));
  ExpectNear(c, ColorHelper::White, 0.0f);
  EXPECT_TRUE(ColorHelper::TryGetColorAt(7, c));
  ExpectNear(c, ColorHelper::Black, 0.0f);
}

TEST(ColorHelperTest, BrightnessOffsetsAreNotClamped) {
  // The lighter and darker steps are 1/16 = 0.0625 per channel. White goes to 1.0625 and a zero
  // channel to -0.0625, while alpha stays as it was.
  ExpectNear(ColorHelper::GetLighterColor(ColorHelper::White), {1.0625f, 1.0625f, 1.0625f, 1.0f});
  ExpectNear(ColorHelper::GetDarkerColor({0.5f, 0.0f, 1.0f, 0.3f}), {0.4375f, -0.0625f, 0.9375f, 0.3f});
  ExpectNear(ColorHelper::GetColorWithBrightnessOffset({0.1f, 0.2f, 0.3f, 0.4f}, 0.5f), {0.6f, 0.7f, 0.8f, 0.4f});
}

TEST(ColorHelperTest, ColorizeModes) {
  const Color o{0.2f, 0.4f, 0.6f, 0.5f}, t{0.5f, 1.0f, 0.25f, 0.8f};
  // Alpha is multiplied like the other channels: 0.5 * 0.8 = 0.4.
  ExpectNear(ColorHelper::Colorize(o, t, Mode::Multiply), {0.1f, 0.4f, 0.15f, 0.4f});
  ExpectNear(ColorHelper::Colorize(o, t, Mode::Replace), t);
  ExpectNear(ColorHelper::Colorize(o, t, Mode::ReplaceKeepAlpha), {0.5f, 1.0f, 0.25f, 0.5f});
  // Alpha is added as well, 0.5 + 0.8 = 1.3, and nothing is cut off at 1.
  ExpectNear(ColorHelper::Colorize(o, t, Mode::Add), {0.7f, 1.4f, 0.85f, 1.3f});
  // A value outside the enum gives white, not the original colour.
  ExpectNear(ColorHelper::Colorize(o, t, static_cast<Mode>(9)), ColorHelper::White);

  // Blend amount: halfway, and clamped to 0..1.
  ExpectNear(ColorHelper::Colorize(o, t, Mode::Replace, 0.5f), {0.35f, 0.7f, 0.425f, 0.65f});
  ExpectNear(ColorHelper::Colorize(o, t, Mode::Replace, 2.0f), t);
  ExpectNear(ColorHelper::Colorize(o, t, Mode::Replace, -1.0f), o);

  // Tint: the target's hue and saturation at the product of both values (above 1 allowed).
  ExpectNear(ColorHelper::Colorize({0, 0, 0, 0.5f}, t, Mode::Tint), {0, 0, 0, 0.4f});
  ExpectNear(ColorHelper::Colorize({0.5f, 0.5f, 0.5f, 1}, {1, 0, 0, 1}, Mode::Tint), {0.5f, 0, 0, 1});
  // The value is 2 * 1 = 2, and the target's 1 : 0.5 : 0 proportions scaled to it give 2, 1, 0.
  ExpectNear(ColorHelper::Colorize({2, 2, 2, 1}, {1, 0.5f, 0, 1}, Mode::Tint), {2, 1, 0, 1});
}

TEST(ColorHelperTest, RandomColours) {
  Engine::Random::InitState(9);
  for (int i = 0; i < 50; ++i) {
    Color c = ColorHelper::RandomColor();
    bool named = false;
    // Searches the whole table for an exact match, since a random colour must be one of the named
    // ones and not a mix.
    for (int k = 0; k < ColorHelper::kNamedColorCount && !named; ++k) named = ColorHelper::GetColorAt(k) == c;
    EXPECT_TRUE(named) << c.ToString();

    // Each channel is drawn between its own two bounds; blue has 1 at both ends and must come out
    // as exactly 1.
    Color r = ColorHelper::GetRandomColor(ColorHelper::Black, {0, 0.5f, 1, 0}, {0.1f, 0.6f, 1, 1});
    EXPECT_TRUE(r.r >= 0 && r.r <= 0.1f && r.g >= 0.5f && r.g <= 0.6f && r.b == 1 && r.a >= 0 && r.a <= 1)
        << r.ToString();
  }
}

}  // namespace
