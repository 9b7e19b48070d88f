/*
 * Checks that a material keeps its properties by name and kind, gives neutral values for what was
 * never set, and hands all of it to a copy. Each test fills one material, copies it, changes the
 * copy and then reads the original again to prove the two share no property storage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Rendering/Material.h"

using namespace Engine;

namespace {

TEST(MaterialTest, VectorAndTextureProperties) {
  Material material("Glow", "UI/Default");
  auto noise = std::make_shared<Texture>(Texture{"noise", 64, 64});
  // Reading a property that was never set neither fails nor creates it: a zero vector and a null
  // texture come back.
  EXPECT_FALSE(material.HasProperty("_Offset"));
  EXPECT_EQ(material.GetVector("_Offset"), Vector4());
  EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);

  material.SetVector("_Offset", {1, 2, 3, 4});
  material.SetTexture("_MainTex", noise);
  material.SetFloat("_Speed", 2);
  // The name and its ID reach the same entry.
  EXPECT_EQ(material.GetVector(Shader::PropertyToID("_Offset")), Vector4(1, 2, 3, 4));
  EXPECT_EQ(material.GetTexture("_MainTex"), noise);
  EXPECT_TRUE(material.HasProperty("_Offset"));
  EXPECT_TRUE(material.HasProperty("_MainTex"));

  // A copy takes the properties; later changes stay apart.
  Material copy(material);
  copy.SetVector("_Offset", {0, 0, 0, 0});
  copy.SetTexture("_MainTex", nullptr);
  EXPECT_EQ(material.GetVector("_Offset"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(material.GetTexture("_MainTex"), noise);
  EXPECT_EQ(copy.GetFloat("_Speed"), 2.0f);
}

TEST(MaterialTest, IntegersKeywordsQueueAndOffsetsTravelWithCopies) {
  Material material("Glass");
  EXPECT_EQ(material.renderQueue(), -1);
  // The integer and the float under one name are stored apart, so both 1 and 0.5 can be read back
  // below.
  material.SetInt("_ZWrite", 1);
  material.SetFloat("_ZWrite", 0.5f);  // another kind of property
  material.SetTextureOffset("_MainTex", {0.25f, 0});
  material.EnableKeyword("_ALPHABLEND_ON");
  material.EnableKeyword("_EMISSION");
  // Enabling a keyword twice leaves one entry, so the list below has two names and not three.
  material.EnableKeyword("_ALPHABLEND_ON");
  material.SetRenderQueue(3000);
  EXPECT_EQ(material.GetInt("_ZWrite"), 1);
  EXPECT_EQ(material.GetFloat("_ZWrite"), 0.5f);
  EXPECT_EQ(material.GetInt("_SrcBlend"), 0);
  EXPECT_TRUE(material.HasProperty("_ZWrite"));
  EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
  EXPECT_EQ(material.GetTextureOffset("_BumpMap"), Vector2());
  EXPECT_EQ(material.shaderKeywords(), (std::vector<std::string>{"_ALPHABLEND_ON", "_EMISSION"}));

  Material copy(material);
  copy.DisableKeyword("_ALPHABLEND_ON");
  // This keyword was never enabled; disabling it changes nothing.
  copy.DisableKeyword("_ALPHATEST_ON");
  copy.SetInt("_ZWrite", 0);
  EXPECT_FALSE(copy.IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_TRUE(copy.IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(copy.renderQueue(), 3000);
  EXPECT_EQ(copy.GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
  EXPECT_TRUE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_EQ(material.GetInt("_ZWrite"), 1);
}

}  // namespace
