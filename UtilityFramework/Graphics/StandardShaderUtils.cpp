/*
 * Switches a material's render mode by looking up one table row and writing its blend factors,
 * depth write, shader keyword and render queue. The mode's number is both the row index and the
 * value stored in _Mode, so the rows must stay in the order of the BlendMode values.
 */
#include "UtilityFramework/Graphics/StandardShaderUtils.h"

#include <array>
#include <string_view>

namespace {

// Blend factors.
constexpr int kOne = 1;
constexpr int kZero = 0;
constexpr int kSrcAlpha = 5;
constexpr int kOneMinusSrcAlpha = 10;

constexpr std::string_view kAlphaTest = "_ALPHATEST_ON";
constexpr std::string_view kAlphaBlend = "_ALPHABLEND_ON";
constexpr std::string_view kAlphaPremultiply = "_ALPHAPREMULTIPLY_ON";

struct ModeSettings {
  int srcBlend;
  int dstBlend;
  int zWrite;
  std::string_view keyword;  // the one switched on, or empty
  int renderQueue;
};

constexpr std::array<ModeSettings, 4> kModes = {{
    {kOne, kZero, 1, {}, -1},
    {kOne, kZero, 1, kAlphaTest, 2450},
    {kSrcAlpha, kOneMinusSrcAlpha, 0, kAlphaBlend, 3000},
    {kOne, kOneMinusSrcAlpha, 1, kAlphaPremultiply, 3000},
}};

}  // namespace

void StandardShaderUtils::ChangeRenderMode(Engine::Material& standardShaderMaterial, BlendMode blendMode,
                                           int overrideZWrite) {
  const auto index = static_cast<std::size_t>(blendMode);
  // A negative mode becomes a huge index in the cast, so this one test catches both ends and
  // leaves the material untouched.
  if (index >= kModes.size()) return;
  const ModeSettings& mode = kModes[index];
  Engine::Material& m = standardShaderMaterial;
  m.SetFloat("_Mode", static_cast<float>(index));
  m.SetInt("_SrcBlend", mode.srcBlend);
  m.SetInt("_DstBlend", mode.dstBlend);
  // An override of -1 means the row's own value; any other number is written as given.
  m.SetInt("_ZWrite", overrideZWrite == -1 ? mode.zWrite : overrideZWrite);
  // Goes through all three keywords, as one left on from an earlier mode would stay active beside
  // the new one.
  for (std::string_view keyword : {kAlphaTest, kAlphaBlend, kAlphaPremultiply})
    if (keyword == mode.keyword)
      m.EnableKeyword(keyword);
    else
      m.DisableKeyword(keyword);
  m.SetRenderQueue(mode.renderQueue);
}
