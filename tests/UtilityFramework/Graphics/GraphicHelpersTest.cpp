/*
 * Checks that the cut-out mask renders with its own altered copy of a material, and that switching
 * a material's blend mode leaves nothing of the previous mode behind. Both matter because
 * materials are shared or reused: a change that leaks would show up in other graphics or in later
 * modes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/UI/UIFixture.h"
#include "UtilityFramework/Graphics/CutOutMaskUI.h"
#include "UtilityFramework/Graphics/StandardShaderUtils.h"

using namespace Engine;
using Mode = StandardShaderUtils::BlendMode;

namespace {

class GraphicHelpersTest : public TestSupport::UITest {};

TEST_F(GraphicHelpersTest, CutOutMaskRendersWithAFreshStencilCopy) {
  auto* image = MakeRect(*MakeCanvas(), "hole", {0, 0}, {100, 100})->sceneObject().AddComponent<CutOutMaskUI>();
  std::shared_ptr<Material> first = image->materialForRendering();
  EXPECT_EQ(first->GetInt(CutOutMaskUI::kStencilComparison), 6);
  EXPECT_EQ(first->shader(), Graphic::defaultGraphicMaterial()->shader());
  // The default material is shared between graphics, so the stencil setting may exist on the copy
  // alone.
  EXPECT_FALSE(Graphic::defaultGraphicMaterial()->HasProperty(CutOutMaskUI::kStencilComparison));

  auto own = std::make_shared<Material>("Dim", "UI/Dim");
  own->SetFloat("_Strength", 0.5f);
  image->SetMaterial(own);
  std::shared_ptr<Material> second = image->materialForRendering();
  EXPECT_NE(second, own);
  // Each call builds another copy, so callers cannot compare pointers to learn whether the
  // material changed, and edits to one copy do not reach the next.
  EXPECT_NE(second, image->materialForRendering());
  EXPECT_EQ(second->shader(), "UI/Dim");
  EXPECT_EQ(second->GetFloat("_Strength"), 0.5f);
  EXPECT_EQ(second->GetInt(CutOutMaskUI::kStencilComparison), 6);
  EXPECT_FALSE(own->HasProperty(CutOutMaskUI::kStencilComparison));
}

TEST(StandardShaderUtilsTest, EachBlendModeSetsItsRow) {
  struct Row {
    Mode mode;
    float modeValue;
    int src, dst, zWrite;
    std::vector<std::string> keywords;
    int renderQueue;
  };
  const Row rows[] = {
      {Mode::Opaque, 0, 1, 0, 1, {}, -1},
      {Mode::Cutout, 1, 1, 0, 1, {"_ALPHATEST_ON"}, 2450},
      {Mode::Fade, 2, 5, 10, 0, {"_ALPHABLEND_ON"}, 3000},
      {Mode::Transparent, 3, 1, 10, 1, {"_ALPHAPREMULTIPLY_ON"}, 3000},
  };
  Material material("Glass");
  // A keyword that belongs to no blend mode and so has to survive each switch.
  material.EnableKeyword("_EMISSION");
  // Every mode after every other, so that keywords left on by the previous one show.
  for (const Row& before : rows)
    for (const Row& row : rows) {
      StandardShaderUtils::ChangeRenderMode(material, before.mode);
      StandardShaderUtils::ChangeRenderMode(material, row.mode);
      EXPECT_EQ(material.GetFloat("_Mode"), row.modeValue);
      EXPECT_EQ(material.GetInt("_SrcBlend"), row.src);
      EXPECT_EQ(material.GetInt("_DstBlend"), row.dst);
      EXPECT_EQ(material.GetInt("_ZWrite"), row.zWrite);
      // The lists are compared in order: _EMISSION was enabled first and stays in front, and the
      // mode's keyword follows it.
      std::vector<std::string> expected{"_EMISSION"};
      expected.insert(expected.end(), row.keywords.begin(), row.keywords.end());
      EXPECT_EQ(material.shaderKeywords(), expected);
      EXPECT_EQ(material.renderQueue(), row.renderQueue);
    }
}

TEST(StandardShaderUtilsTest, DepthWritingCanBeOverridden) {
  Material material("Ghost");
  // The last argument overrides depth writing: -1 keeps the mode's own value, which is 0 for Fade,
  // while 0 and 1 are written as given, even against Opaque's own 1.
  StandardShaderUtils::ChangeRenderMode(material, Mode::Fade, -1);
  EXPECT_EQ(material.GetInt("_ZWrite"), 0);
  StandardShaderUtils::ChangeRenderMode(material, Mode::Fade, 1);
  EXPECT_EQ(material.GetInt("_ZWrite"), 1);
  StandardShaderUtils::ChangeRenderMode(material, Mode::Opaque, 0);
  EXPECT_EQ(material.GetInt("_ZWrite"), 0);
}

}  // namespace
