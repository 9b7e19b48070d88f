#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Rendering/Material.h"

using namespace Engine;

namespace {

TEST(MaterialTest, VectorAndTextureProperties) {
  Material material("Glow", "UI/Default");
  auto noise = std::make_shared<Texture>(Texture{"noise", 64, 64});
  EXPECT_FALSE(material.HasProperty("_Offset"));
  EXPECT_EQ(material.GetVector("_Offset"), Vector4());
  EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);

  material.SetVector("_Offset", {1, 2, 3, 4});
  material.SetTexture("_MainTex", noise);
  material.SetFloat("_Speed", 2);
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

}  // namespace
