// Hexadecimal colour texts and alpha replacement on the engine's colours. Channels are clamped to
// 0..1 and rounded to 8 bits (halves to even) before they are written.
#pragma once

#include <string>

#include "Platform/Engine/Color.h"

class ColorExtension {
 public:
  // Six upper-case hexadecimal digits RRGGBB, no leading sign.
  static std::string ToHtmlStringRGB(Engine::Color color);
  static Engine::Color WithAlpha(Engine::Color color, float alpha);
  // "#RRGGBB", or "#RRGGBBAA" with includeAlpha.
  static std::string ToHex(Engine::Color color, bool includeAlpha = false);
  // A colour left out: squared length r² + g² + b² + a² below 1e-10.
  static constexpr bool IsNoColor(Engine::Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }
};
