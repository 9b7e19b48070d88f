// The named colours (the 140 CSS colour keywords spelled with "gray", indexed in alphabetical
// order), brightness offsets, random colours and colouring of one colour by another in five modes.
#pragma once

#include "Platform/Engine/Color.h"

// A stateless collection of static functions and compile-time constants; no instance is needed.
// The constants are constexpr so that the lookup table in ColorHelper.cpp can be built from them
// at compile time. A new named colour therefore needs three matching edits: the constant here, its
// entry in that table and kNamedColorCount.
class ColorHelper {
 public:
  // One sixteenth of the 0..1 channel range, or about 16 steps of 255. GetLighterColor adds it and
  // GetDarkerColor subtracts it, so applying one after the other returns to the starting colour,
  // apart from rounding.
  static constexpr float LIGHT_OFFSET = 0.0625f;
  // Sizes the table in ColorHelper.cpp and bounds both the index checks and the random draw, so it
  // must equal the number of entries there. Names are counted, not distinct colours: two pairs of
  // names share a value.
  static constexpr int kNamedColorCount = 140;

  // The modes differ most on saturated colours. With a Red original and a Blue target, Tint gives
  // Blue, because only the original's brightness is used, while Multiply gives black, because no
  // channel is lit in both, and Add gives the red, green and blue of Magenta. ReplaceKeepAlpha
  // differs from Replace only when the two alphas differ. The numbers are explicit, so reordering
  // the enumerators does not change them.
  enum class ColoringMode { Tint = 0, Multiply = 1, Replace = 2, ReplaceKeepAlpha = 3, Add = 4 };

  // The named colour at index 0..139; White for any other index.
  static Engine::Color GetColorAt(int index);
  // As GetColorAt; true when the index names a colour.
  static bool TryGetColorAt(int index, Engine::Color& color);
  // A named colour chosen uniformly.
  static Engine::Color RandomColor();
  // Each channel uniform in [min, max] of that channel, drawn r, g, b, a. The first colour takes
  // no part: it is the colour being replaced, kept so that calls read as a change of it.
  static Engine::Color GetRandomColor(Engine::Color color, Engine::Color min, Engine::Color max);
  // Adds LIGHT_OFFSET to red, green and blue. Black becomes (0.0625, 0.0625, 0.0625), and repeated
  // calls keep adding the same step.
  static Engine::Color GetLighterColor(Engine::Color color);
  // Subtracts LIGHT_OFFSET in the same way, so Gray goes from about 0.502 to about 0.439 in each
  // colour channel.
  static Engine::Color GetDarkerColor(Engine::Color color);
  // The offset is in channel units of 0..1, not 0..255, and may be negative. It is added and not
  // multiplied, so a dark colour changes proportionally more than a bright one and moves towards
  // gray when lightened.
  static Engine::Color GetColorWithBrightnessOffset(Engine::Color color, float offset);
  // The mode's colour blended from the original by lerpAmount (clamped to 0..1).
  static Engine::Color Colorize(Engine::Color originalColor, Engine::Color targetColor, ColoringMode coloringMode,
                                float lerpAmount = 1.0f);

  // Index 0 of the lookup table. The constants are written as 0..255 levels over 255.0f; the float
  // divisor matters, as the integer division 240 / 255 would give 0.
  static constexpr Engine::Color AliceBlue{240 / 255.0f, 248 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Engine::Color AntiqueWhite{250 / 255.0f, 235 / 255.0f, 215 / 255.0f, 1.0f};
  // The same value as Cyan. The two names hold separate indices, 2 and 20, so RandomColor returns
  // this colour in 2 of 140 cases on average.
  static constexpr Engine::Color Aqua{0 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Engine::Color Aquamarine{127 / 255.0f, 255 / 255.0f, 212 / 255.0f, 1.0f};
  static constexpr Engine::Color Azure{240 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Engine::Color Beige{245 / 255.0f, 245 / 255.0f, 220 / 255.0f, 1.0f};
  static constexpr Engine::Color Bisque{255 / 255.0f, 228 / 255.0f, 196 / 255.0f, 1.0f};
  // With a value of 0, Black as the original of a full Tint stays black whatever the target; use
  // Replace or Add to colour it.
  static constexpr Engine::Color Black{0 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color BlanchedAlmond{255 / 255.0f, 235 / 255.0f, 205 / 255.0f, 1.0f};
  static constexpr Engine::Color Blue{0 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Engine::Color BlueViolet{138 / 255.0f, 43 / 255.0f, 226 / 255.0f, 1.0f};
  static constexpr Engine::Color Brown{165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1.0f};
  static constexpr Engine::Color Burlywood{222 / 255.0f, 184 / 255.0f, 135 / 255.0f, 1.0f};
  static constexpr Engine::Color CadetBlue{95 / 255.0f, 158 / 255.0f, 160 / 255.0f, 1.0f};
  // Almost the same as LawnGreen, which is 3 levels lower in red and green.
  static constexpr Engine::Color Chartreuse{127 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color Chocolate{210 / 255.0f, 105 / 255.0f, 30 / 255.0f, 1.0f};
  static constexpr Engine::Color Coral{255 / 255.0f, 127 / 255.0f, 80 / 255.0f, 1.0f};
  static constexpr Engine::Color CornflowerBlue{100 / 255.0f, 149 / 255.0f, 237 / 255.0f, 1.0f};
  static constexpr Engine::Color Cornsilk{255 / 255.0f, 248 / 255.0f, 220 / 255.0f, 1.0f};
  static constexpr Engine::Color Crimson{220 / 255.0f, 20 / 255.0f, 60 / 255.0f, 1.0f};
  // Equal to Aqua in every channel, so comparing colours cannot tell which of the two names was
  // used.
  static constexpr Engine::Color Cyan{0 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkBlue{0 / 255.0f, 0 / 255.0f, 139 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkCyan{0 / 255.0f, 139 / 255.0f, 139 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkGoldenrod{184 / 255.0f, 134 / 255.0f, 11 / 255.0f, 1.0f};
  // Lighter than Gray despite its name: 169 against 128. From dark to light the neutral grays run
  // DimGray, Gray, DarkGray, Silver, LightGray, Gainsboro, WhiteSmoke.
  static constexpr Engine::Color DarkGray{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkGreen{0 / 255.0f, 100 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkKhaki{189 / 255.0f, 183 / 255.0f, 107 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkMagenta{139 / 255.0f, 0 / 255.0f, 139 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkOliveGreen{85 / 255.0f, 107 / 255.0f, 47 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkOrange{255 / 255.0f, 140 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkOrchid{153 / 255.0f, 50 / 255.0f, 204 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkRed{139 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkSalmon{233 / 255.0f, 150 / 255.0f, 122 / 255.0f, 1.0f};
  // Lighter than SeaGreen in every channel: (143, 188, 143) against (46, 139, 87).
  static constexpr Engine::Color DarkSeaGreen{143 / 255.0f, 188 / 255.0f, 143 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkSlateBlue{72 / 255.0f, 61 / 255.0f, 139 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkSlateGray{47 / 255.0f, 79 / 255.0f, 79 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkTurquoise{0 / 255.0f, 206 / 255.0f, 209 / 255.0f, 1.0f};
  static constexpr Engine::Color DarkViolet{148 / 255.0f, 0 / 255.0f, 211 / 255.0f, 1.0f};
  static constexpr Engine::Color DeepPink{255 / 255.0f, 20 / 255.0f, 147 / 255.0f, 1.0f};
  static constexpr Engine::Color DeepSkyBlue{0 / 255.0f, 191 / 255.0f, 255 / 255.0f, 1.0f};
  // The darkest of the neutral grays here apart from Black, at 105 of 255, or about 0.41.
  static constexpr Engine::Color DimGray{105 / 255.0f, 105 / 255.0f, 105 / 255.0f, 1.0f};
  static constexpr Engine::Color DodgerBlue{30 / 255.0f, 144 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Engine::Color FireBrick{178 / 255.0f, 34 / 255.0f, 34 / 255.0f, 1.0f};
  static constexpr Engine::Color FloralWhite{255 / 255.0f, 250 / 255.0f, 240 / 255.0f, 1.0f};
  static constexpr Engine::Color ForestGreen{34 / 255.0f, 139 / 255.0f, 34 / 255.0f, 1.0f};
  // The same value as Magenta; they hold indices 45 and 79, so this colour too is drawn twice as
  // often as one with a single name.
  static constexpr Engine::Color Fuchsia{255 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Engine::Color Gainsboro{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1.0f};
  static constexpr Engine::Color GhostWhite{248 / 255.0f, 248 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Engine::Color Gold{255 / 255.0f, 215 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color Goldenrod{218 / 255.0f, 165 / 255.0f, 32 / 255.0f, 1.0f};
  // 128 / 255 is about 0.502, slightly above one half. Equal channels mean zero saturation, so
  // using it as a Tint target removes the original's colour and roughly halves its brightness.
  static constexpr Engine::Color Gray{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
  // Green at about half strength, 128 of 255. The full-strength green is Lime, so code that needs
  // a pure (0, 1, 0) must use that name.
  static constexpr Engine::Color Green{0 / 255.0f, 128 / 255.0f, 0 / 255.0f, 1.0f};
  // Not the same as YellowGreen: this one is brighter, with green at 255 against 205.
  static constexpr Engine::Color GreenYellow{173 / 255.0f, 255 / 255.0f, 47 / 255.0f, 1.0f};
  static constexpr Engine::Color Honeydew{240 / 255.0f, 255 / 255.0f, 240 / 255.0f, 1.0f};
  static constexpr Engine::Color HotPink{255 / 255.0f, 105 / 255.0f, 180 / 255.0f, 1.0f};
  static constexpr Engine::Color IndianRed{205 / 255.0f, 92 / 255.0f, 92 / 255.0f, 1.0f};
  static constexpr Engine::Color Indigo{75 / 255.0f, 0 / 255.0f, 130 / 255.0f, 1.0f};
  static constexpr Engine::Color Ivory{255 / 255.0f, 255 / 255.0f, 240 / 255.0f, 1.0f};
  static constexpr Engine::Color Khaki{240 / 255.0f, 230 / 255.0f, 140 / 255.0f, 1.0f};
  static constexpr Engine::Color Lavender{230 / 255.0f, 230 / 255.0f, 250 / 255.0f, 1.0f};
  static constexpr Engine::Color Lavenderblush{255 / 255.0f, 240 / 255.0f, 245 / 255.0f, 1.0f};
  static constexpr Engine::Color LawnGreen{124 / 255.0f, 252 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color LemonChiffon{255 / 255.0f, 250 / 255.0f, 205 / 255.0f, 1.0f};
  static constexpr Engine::Color LightBlue{173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1.0f};
  static constexpr Engine::Color LightCoral{240 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
  static constexpr Engine::Color LightCyan{224 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  // The table in ColorHelper.cpp refers to this exact spelling, so the identifier has to change in
  // both places at once.
  static constexpr Engine::Color LightGoldenodYellow{250 / 255.0f, 250 / 255.0f, 210 / 255.0f, 1.0f};
  static constexpr Engine::Color LightGray{211 / 255.0f, 211 / 255.0f, 211 / 255.0f, 1.0f};
  static constexpr Engine::Color LightGreen{144 / 255.0f, 238 / 255.0f, 144 / 255.0f, 1.0f};
  // Slightly deeper than Pink, not paler: green and blue are each 10 levels lower while red is 255
  // in both.
  static constexpr Engine::Color LightPink{255 / 255.0f, 182 / 255.0f, 193 / 255.0f, 1.0f};
  static constexpr Engine::Color LightSalmon{255 / 255.0f, 160 / 255.0f, 122 / 255.0f, 1.0f};
  static constexpr Engine::Color LightSeaGreen{32 / 255.0f, 178 / 255.0f, 170 / 255.0f, 1.0f};
  static constexpr Engine::Color LightSkyBlue{135 / 255.0f, 206 / 255.0f, 250 / 255.0f, 1.0f};
  static constexpr Engine::Color LightSlateGray{119 / 255.0f, 136 / 255.0f, 153 / 255.0f, 1.0f};
  static constexpr Engine::Color LightSteelBlue{176 / 255.0f, 196 / 255.0f, 222 / 255.0f, 1.0f};
  static constexpr Engine::Color LightYellow{255 / 255.0f, 255 / 255.0f, 224 / 255.0f, 1.0f};
  // The pure green primary, (0, 1, 0). As a Multiply target it keeps only the original's green
  // channel.
  static constexpr Engine::Color Lime{0 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color LimeGreen{50 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1.0f};
  static constexpr Engine::Color Linen{250 / 255.0f, 240 / 255.0f, 230 / 255.0f, 1.0f};
  // Full red plus full blue, which is also what Red and Blue give in those channels under Add.
  static constexpr Engine::Color Magenta{255 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1.0f};
  // Red at half strength; Navy, Green, Olive, Purple and Teal use the same level of 128 for their
  // lit channels.
  static constexpr Engine::Color Maroon{128 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color MediumAquamarine{102 / 255.0f, 205 / 255.0f, 170 / 255.0f, 1.0f};
  static constexpr Engine::Color MediumBlue{0 / 255.0f, 0 / 255.0f, 205 / 255.0f, 1.0f};
  static constexpr Engine::Color MediumOrchid{186 / 255.0f, 85 / 255.0f, 211 / 255.0f, 1.0f};
  static constexpr Engine::Color MediumPurple{147 / 255.0f, 112 / 255.0f, 219 / 255.0f, 1.0f};
  static constexpr Engine::Color MediumSeaGreen{60 / 255.0f, 179 / 255.0f, 113 / 255.0f, 1.0f};
  static constexpr Engine::Color MediumSlateBlue{123 / 255.0f, 104 / 255.0f, 238 / 255.0f, 1.0f};
  static constexpr Engine::Color MediumSpringGreen{0 / 255.0f, 250 / 255.0f, 154 / 255.0f, 1.0f};
  static constexpr Engine::Color MediumTurquoise{72 / 255.0f, 209 / 255.0f, 204 / 255.0f, 1.0f};
  static constexpr Engine::Color MediumVioletRed{199 / 255.0f, 21 / 255.0f, 133 / 255.0f, 1.0f};
  static constexpr Engine::Color MidnightBlue{25 / 255.0f, 25 / 255.0f, 112 / 255.0f, 1.0f};
  static constexpr Engine::Color Mintcream{245 / 255.0f, 255 / 255.0f, 250 / 255.0f, 1.0f};
  static constexpr Engine::Color MistyRose{255 / 255.0f, 228 / 255.0f, 225 / 255.0f, 1.0f};
  static constexpr Engine::Color Moccasin{255 / 255.0f, 228 / 255.0f, 181 / 255.0f, 1.0f};
  static constexpr Engine::Color NavajoWhite{255 / 255.0f, 222 / 255.0f, 173 / 255.0f, 1.0f};
  static constexpr Engine::Color Navy{0 / 255.0f, 0 / 255.0f, 128 / 255.0f, 1.0f};
  static constexpr Engine::Color OldLace{253 / 255.0f, 245 / 255.0f, 230 / 255.0f, 1.0f};
  static constexpr Engine::Color Olive{128 / 255.0f, 128 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color Olivedrab{107 / 255.0f, 142 / 255.0f, 35 / 255.0f, 1.0f};
  static constexpr Engine::Color Orange{255 / 255.0f, 165 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color Orangered{255 / 255.0f, 69 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color Orchid{218 / 255.0f, 112 / 255.0f, 214 / 255.0f, 1.0f};
  static constexpr Engine::Color PaleGoldenrod{238 / 255.0f, 232 / 255.0f, 170 / 255.0f, 1.0f};
  static constexpr Engine::Color PaleGreen{152 / 255.0f, 251 / 255.0f, 152 / 255.0f, 1.0f};
  static constexpr Engine::Color PaleTurquoise{175 / 255.0f, 238 / 255.0f, 238 / 255.0f, 1.0f};
  static constexpr Engine::Color PaleVioletred{219 / 255.0f, 112 / 255.0f, 147 / 255.0f, 1.0f};
  static constexpr Engine::Color PapayaWhip{255 / 255.0f, 239 / 255.0f, 213 / 255.0f, 1.0f};
  static constexpr Engine::Color PeachPuff{255 / 255.0f, 218 / 255.0f, 185 / 255.0f, 1.0f};
  static constexpr Engine::Color Peru{205 / 255.0f, 133 / 255.0f, 63 / 255.0f, 1.0f};
  static constexpr Engine::Color Pink{255 / 255.0f, 192 / 255.0f, 203 / 255.0f, 1.0f};
  static constexpr Engine::Color Plum{221 / 255.0f, 160 / 255.0f, 221 / 255.0f, 1.0f};
  static constexpr Engine::Color PowderBlue{176 / 255.0f, 224 / 255.0f, 230 / 255.0f, 1.0f};
  // Magenta at half strength, with red and blue both at 128, so the two share a hue and differ
  // only in brightness.
  static constexpr Engine::Color Purple{128 / 255.0f, 0 / 255.0f, 128 / 255.0f, 1.0f};
  // A pure primary has two channels at 0, so GetLighterColor makes it (1.0625, 0.0625, 0.0625) and
  // GetDarkerColor takes green and blue to -0.0625.
  static constexpr Engine::Color Red{255 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Engine::Color RosyBrown{188 / 255.0f, 143 / 255.0f, 143 / 255.0f, 1.0f};
  static constexpr Engine::Color RoyalBlue{65 / 255.0f, 105 / 255.0f, 225 / 255.0f, 1.0f};
  static constexpr Engine::Color SaddleBrown{139 / 255.0f, 69 / 255.0f, 19 / 255.0f, 1.0f};
  static constexpr Engine::Color Salmon{250 / 255.0f, 128 / 255.0f, 114 / 255.0f, 1.0f};
  static constexpr Engine::Color SandyBrown{244 / 255.0f, 164 / 255.0f, 96 / 255.0f, 1.0f};
  static constexpr Engine::Color SeaGreen{46 / 255.0f, 139 / 255.0f, 87 / 255.0f, 1.0f};
  static constexpr Engine::Color Seashell{255 / 255.0f, 245 / 255.0f, 238 / 255.0f, 1.0f};
  static constexpr Engine::Color Sienna{160 / 255.0f, 82 / 255.0f, 45 / 255.0f, 1.0f};
  static constexpr Engine::Color Silver{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1.0f};
  static constexpr Engine::Color SkyBlue{135 / 255.0f, 206 / 255.0f, 235 / 255.0f, 1.0f};
  static constexpr Engine::Color SlateBlue{106 / 255.0f, 90 / 255.0f, 205 / 255.0f, 1.0f};
  static constexpr Engine::Color SlateGray{112 / 255.0f, 128 / 255.0f, 144 / 255.0f, 1.0f};
  static constexpr Engine::Color Snow{255 / 255.0f, 250 / 255.0f, 250 / 255.0f, 1.0f};
  // Close to MediumSpringGreen, which has slightly less green, 250, and more blue, 154.
  static constexpr Engine::Color SpringGreen{0 / 255.0f, 255 / 255.0f, 127 / 255.0f, 1.0f};
  static constexpr Engine::Color SteelBlue{70 / 255.0f, 130 / 255.0f, 180 / 255.0f, 1.0f};
  static constexpr Engine::Color Tan{210 / 255.0f, 180 / 255.0f, 140 / 255.0f, 1.0f};
  static constexpr Engine::Color Teal{0 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
  static constexpr Engine::Color Thistle{216 / 255.0f, 191 / 255.0f, 216 / 255.0f, 1.0f};
  static constexpr Engine::Color Tomato{255 / 255.0f, 99 / 255.0f, 71 / 255.0f, 1.0f};
  static constexpr Engine::Color Turquoise{64 / 255.0f, 224 / 255.0f, 208 / 255.0f, 1.0f};
  static constexpr Engine::Color Violet{238 / 255.0f, 130 / 255.0f, 238 / 255.0f, 1.0f};
  static constexpr Engine::Color Wheat{245 / 255.0f, 222 / 255.0f, 179 / 255.0f, 1.0f};
  // Also the fallback of GetColorAt for an index out of range and the starting value in Colorize.
  // It leaves the original unchanged as a Multiply target, since each channel is multiplied by 1.
  static constexpr Engine::Color White{255 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Engine::Color WhiteSmoke{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1.0f};
  static constexpr Engine::Color Yellow{255 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1.0f};
  // The last entry, index 139. A colour added after it gets index 140 and leaves the existing
  // indices alone, whereas one inserted alphabetically moves every later index up by one.
  static constexpr Engine::Color YellowGreen{154 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1.0f};
};
