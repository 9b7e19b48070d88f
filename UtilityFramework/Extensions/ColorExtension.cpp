/*
 * Converts colours to bytes through Color32 and prints each channel as two padded hexadecimal
 * digits.
 */
#include "UtilityFramework/Extensions/ColorExtension.h"

#include <fmt/format.h>

using Engine::Color;
using Engine::Color32;

std::string ColorExtension::ToHtmlStringRGB(Color color) {
  Color32 c = Color32::FromColor(color);
  return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

Color ColorExtension::WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

std::string ColorExtension::ToHex(Color color, bool includeAlpha) {
  Color32 c = Color32::FromColor(color);
  // Alpha comes last: opaque red gives "#FF0000FF" here and "#FF0000" without it.
  if (includeAlpha) return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
  return "#" + ToHtmlStringRGB(color);
}
