/*
 * Looks up, draws and mixes colours without keeping any state of its own. Index lookups and
 * RandomColor all pass through GetColorAt and the constant table, so the range check sits in one
 * place. Lighter and darker variants share one offset function, and Colorize first computes the
 * full result of its mode, then blends from the original towards it.
 */
#include "UtilityFramework/Colors/ColorHelper.h"

#include <array>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Random.h"

using Engine::Color;
using Engine::Mathf;
using Engine::Random;

namespace {

// An entry's position here is its public index, so inserting or reordering entries changes what
// existing indices mean. The size is fixed by kNamedColorCount: too many entries fail to compile,
// while too few would leave value-initialised colours at the end.
constexpr std::array<Color, ColorHelper::kNamedColorCount> kNamedColors = {
    ColorHelper::AliceBlue,
    ColorHelper::AntiqueWhite,
    ColorHelper::Aqua,
    ColorHelper::Aquamarine,
    ColorHelper::Azure,
    ColorHelper::Beige,
    ColorHelper::Bisque,
    ColorHelper::Black,
    ColorHelper::BlanchedAlmond,
    ColorHelper::Blue,
    ColorHelper::BlueViolet,
    ColorHelper::Brown,
    ColorHelper::Burlywood,
    ColorHelper::CadetBlue,
    ColorHelper::Chartreuse,
    ColorHelper::Chocolate,
    ColorHelper::Coral,
    ColorHelper::CornflowerBlue,
    ColorHelper::Cornsilk,
    ColorHelper::Crimson,
    ColorHelper::Cyan,
    ColorHelper::DarkBlue,
    ColorHelper::DarkCyan,
    ColorHelper::DarkGoldenrod,
    ColorHelper::DarkGray,
    ColorHelper::DarkGreen,
    ColorHelper::DarkKhaki,
    ColorHelper::DarkMagenta,
    ColorHelper::DarkOliveGreen,
    ColorHelper::DarkOrange,
    ColorHelper::DarkOrchid,
    ColorHelper::DarkRed,
    ColorHelper::DarkSalmon,
    ColorHelper::DarkSeaGreen,
    ColorHelper::DarkSlateBlue,
    ColorHelper::DarkSlateGray,
    ColorHelper::DarkTurquoise,
    ColorHelper::DarkViolet,
    ColorHelper::DeepPink,
    ColorHelper::DeepSkyBlue,
    ColorHelper::DimGray,
    ColorHelper::DodgerBlue,
    ColorHelper::FireBrick,
    ColorHelper::FloralWhite,
    ColorHelper::ForestGreen,
    ColorHelper::Fuchsia,
    ColorHelper::Gainsboro,
    ColorHelper::GhostWhite,
    ColorHelper::Gold,
    ColorHelper::Goldenrod,
    ColorHelper::Gray,
    ColorHelper::Green,
    ColorHelper::GreenYellow,
    ColorHelper::Honeydew,
    ColorHelper::HotPink,
    ColorHelper::IndianRed,
    ColorHelper::Indigo,
    ColorHelper::Ivory,
    ColorHelper::Khaki,
    ColorHelper::Lavender,
    ColorHelper::Lavenderblush,
    ColorHelper::LawnGreen,
    ColorHelper::LemonChiffon,
    ColorHelper::LightBlue,
    ColorHelper::LightCoral,
    ColorHelper::LightCyan,
    ColorHelper::LightGoldenodYellow,
    ColorHelper::LightGray,
    ColorHelper::LightGreen,
    ColorHelper::LightPink,
    ColorHelper::LightSalmon,
    ColorHelper::LightSeaGreen,
    ColorHelper::LightSkyBlue,
    ColorHelper::LightSlateGray,
    ColorHelper::LightSteelBlue,
    ColorHelper::LightYellow,
    ColorHelper::Lime,
    ColorHelper::LimeGreen,
    ColorHelper::Linen,
    ColorHelper::Magenta,
    ColorHelper::Maroon,
    ColorHelper::MediumAquamarine,
    ColorHelper::MediumBlue,
    ColorHelper::MediumOrchid,
    ColorHelper::MediumPurple,
    ColorHelper::MediumSeaGreen,
    ColorHelper::MediumSlateBlue,
    ColorHelper::MediumSpringGreen,
    ColorHelper::MediumTurquoise,
    ColorHelper::MediumVioletRed,
    ColorHelper::MidnightBlue,
    ColorHelper::Mintcream,
    ColorHelper::MistyRose,
    ColorHelper::Moccasin,
    ColorHelper::NavajoWhite,
    ColorHelper::Navy,
    ColorHelper::OldLace,
    ColorHelper::Olive,
    ColorHelper::Olivedrab,
    ColorHelper::Orange,
    ColorHelper::Orangered,
    ColorHelper::Orchid,
    ColorHelper::PaleGoldenrod,
    ColorHelper::PaleGreen,
    ColorHelper::PaleTurquoise,
    ColorHelper::PaleVioletred,
    ColorHelper::PapayaWhip,
    ColorHelper::PeachPuff,
    ColorHelper::Peru,
    ColorHelper::Pink,
    ColorHelper::Plum,
    ColorHelper::PowderBlue,
    ColorHelper::Purple,
    ColorHelper::Red,
    ColorHelper::RosyBrown,
    ColorHelper::RoyalBlue,
    ColorHelper::SaddleBrown,
    ColorHelper::Salmon,
    ColorHelper::SandyBrown,
    ColorHelper::SeaGreen,
    ColorHelper::Seashell,
    ColorHelper::Sienna,
    ColorHelper::Silver,
    ColorHelper::SkyBlue,
    ColorHelper::SlateBlue,
    ColorHelper::SlateGray,
    ColorHelper::Snow,
    ColorHelper::SpringGreen,
    ColorHelper::SteelBlue,
    ColorHelper::Tan,
    ColorHelper::Teal,
    ColorHelper::Thistle,
    ColorHelper::Tomato,
    ColorHelper::Turquoise,
    ColorHelper::Violet,
    ColorHelper::Wheat,
    ColorHelper::White,
    ColorHelper::WhiteSmoke,
    ColorHelper::Yellow,
    ColorHelper::YellowGreen,
};

// The target's hue and saturation at the product of both values; values above 1 stay.
Color Tint(Color original, Color target) {
  // Only ov is used from the original; its hue and saturation are computed because the conversion
  // returns all three.
  float oh = 0.0f, os = 0.0f, ov = 0.0f, th = 0.0f, ts = 0.0f, tv = 0.0f;
  Color::RGBToHSV(original, oh, os, ov);
  Color::RGBToHSV(target, th, ts, tv);
  // Gray (value 0.502) tinted with Red (value 1) becomes about (0.502, 0, 0). A White original
  // gives the target's own colour, and a Black one stays black whatever the target.
  Color c = Color::HSVToRGB(th, ts, tv * ov, true);
  // The HSV conversion takes no alpha, so it is set separately: two half-transparent colours give
  // 0.25.
  c.a = original.a * target.a;
  return c;
}

}  // namespace

Color ColorHelper::GetColorAt(int index) {
  // The negative test must come before the cast below, which would turn -1 into a huge unsigned
  // index.
  if (index < 0 || index >= kNamedColorCount) return White;
  return kNamedColors[static_cast<std::size_t>(index)];
}

bool ColorHelper::TryGetColorAt(int index, Color& color) {
  // The output is written even on failure, when it becomes White. Index 136 is White too, so only
  // the return value tells the two apart.
  color = GetColorAt(index);
  return index >= 0 && index < kNamedColorCount;
}

// Relies on the integer range leaving out its upper bound: 139 is the last valid index.
Color ColorHelper::RandomColor() { return GetColorAt(Random::Range(0, kNamedColorCount)); }

Color ColorHelper::GetRandomColor(Color /*color*/, Color min, Color max) {
  // Four separate draws let the channels vary independently, so Black to White gives mixed hues
  // and not just grays.
  float r = Random::Range(min.r, max.r);
  float g = Random::Range(min.g, max.g);
  float b = Random::Range(min.b, max.b);
  float a = Random::Range(min.a, max.a);
  return {r, g, b, a};
}

Color ColorHelper::GetLighterColor(Color color) { return GetColorWithBrightnessOffset(color, LIGHT_OFFSET); }

Color ColorHelper::GetDarkerColor(Color color) { return GetColorWithBrightnessOffset(color, -LIGHT_OFFSET); }

Color ColorHelper::GetColorWithBrightnessOffset(Color color, float offset) {
  // Adds the same amount to each colour channel and leaves alpha alone; no clamping is done here,
  // so White plus 0.0625 is passed on as 1.0625.
  return {color.r + offset, color.g + offset, color.b + offset, color.a};
}

Color ColorHelper::Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount) {
  // Stays White only if the mode is a number outside the enumerators, since the switch covers all
  // five.
  Color c = White;
  switch (coloringMode) {
    case ColoringMode::Tint: c = Tint(originalColor, targetColor); break;
    case ColoringMode::Multiply: c = originalColor * targetColor; break;
    case ColoringMode::Replace: c = targetColor; break;
    case ColoringMode::ReplaceKeepAlpha: c = {targetColor.r, targetColor.g, targetColor.b, originalColor.a}; break;
    case ColoringMode::Add: c = originalColor + targetColor; break;
  }
  // Clamping first keeps the unclamped blend between the two colours: an amount of 0 or less
  // returns the original and 1 or more returns c.
  return Color::LerpUnclamped(originalColor, c, Mathf::Clamp01(lerpAmount));
}
