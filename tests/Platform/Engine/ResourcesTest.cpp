/*
 * Checks loading of text, typed configuration and templates by path, with the counters that record
 * requests. ResourcesTest writes small files through its TempResources member and loads them back
 * by a path without extension. Templates come from registered factories instead of files, and each
 * test that registers one unregisters it at the end. The last test stands outside the fixture
 * because it looks at the default root.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Engine/Resources.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Engine;

namespace {

struct GameConfig {
  static constexpr std::string_view kFullName = "Game.Config.GameConfig";
  int matchSeconds = 240;
  float botSpeed = 1.0f;
  // Ties JSON keys to members. A key not listed here is ignored, and a member whose key is absent
  // keeps its initial value.
  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("matchSeconds", &GameConfig::matchSeconds),
                      Json::Field("botSpeed", &GameConfig::botSpeed)};
  }
};

class ResourcesTest : public TestSupport::EngineTest {
 protected:
  TestSupport::TempResources resources;
};

TEST_F(ResourcesTest, TextIsFoundByPathWithoutExtension) {
  resources.Write("Json/Plain", "as given");
  resources.Write("Config/Config.json", "{}");
  resources.Write("Maps/City.txt", "map");
  // This makes City.json a folder, so the lookup of Maps/City must pass over it and reach
  // City.txt.
  resources.Write("Maps/City.json/readme", "a folder is not a file");
  EXPECT_EQ(Resources::LoadText("Json/Plain"), "as given");
  EXPECT_EQ(Resources::LoadText("Config/Config"), "{}");
  EXPECT_EQ(Resources::LoadText("Maps/City"), "map");
  EXPECT_FALSE(Resources::LoadText("Maps/Missing").has_value());
  // Paths that climb out with .. or are absolute give no value.
  EXPECT_FALSE(Resources::LoadText("../Resources/Config/Config").has_value());
  EXPECT_FALSE(Resources::LoadText("/etc/hostname").has_value());
  Resources::LoadText("Config/Config");
  // The count goes by requests for a path, found or not: two for Config/Config, one for the
  // missing map.
  EXPECT_EQ(Resources::LoadCount("Config/Config"), 2);
  EXPECT_EQ(Resources::LoadCount("Maps/Missing"), 1);
  EXPECT_EQ(Resources::LoadCount("never"), 0);
}

TEST_F(ResourcesTest, ConfigurationAssetIsReadOnceIntoItsType) {
  resources.Write("Config/GameConfig.json", R"({"matchSeconds": 120, "unknown": 1})");
  GameConfig* config = Resources::LoadConfig<GameConfig>();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->matchSeconds, 120);
  EXPECT_EQ(config->botSpeed, 1.0f);
  // The second request returns the same object. It is still counted, which is why the count below
  // is 2 although the file is parsed once.
  EXPECT_EQ(Resources::LoadConfig<GameConfig>(), config);
  EXPECT_EQ(Resources::LoadCount("Config/GameConfig"), 2);

  resources.Write("Config/Broken.json", R"({"matchSeconds": "long"})");
  // A value of the wrong type fails the whole load and logs an error that names the field.
  EXPECT_EQ(Resources::LoadConfig<GameConfig>("Broken"), nullptr);
  EXPECT_EQ(log().CountContaining(LogType::Error, "matchSeconds"), 1u);
  EXPECT_EQ(Resources::LoadConfig<GameConfig>("Absent"), nullptr);
}

TEST_F(ResourcesTest, TemplatesAndHooksAreCounted) {
  Templates::Register("Props/Crate", [] { return SceneObject::Create("Crate"); });
  SceneObject* crate = Resources::LoadTemplate("Props/Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_TRUE(crate->isPrototype());
  EXPECT_EQ(Resources::LoadTemplate("Props/None"), nullptr);
  EXPECT_EQ(Resources::LoadCount("Props/Crate"), 1);
  Templates::Unregister("Props/Crate");

  // The counters tell how often each call was made; unloading does not add to the collect count.
  Resources::UnloadUnusedAssets();
  Resources::UnloadUnusedAssets();
  GC::Collect();
  EXPECT_EQ(Resources::unloadUnusedAssetsCount(), 2);
  EXPECT_EQ(GC::collectCount(), 1);
}

TEST_F(ResourcesTest, AnAsynchronousTemplateLoadCompletesOnTheNextFrameByExactPath) {
  Templates::Register("Props/Crate", [] { return SceneObject::Create("Crate"); });
  auto crate = Resources::LoadTemplateAsync("Props/Crate");
  auto missing = Resources::LoadTemplateAsync("Props/None");
  // Only the exact registered path matches; an added extension is not stripped, so this request
  // ends with a null asset.
  auto withExtension = Resources::LoadTemplateAsync("Props/Crate.json");
  EXPECT_FALSE(crate->isDone()) << "never within the requesting frame";
  EXPECT_EQ(crate->asset(), nullptr);
  Step();
  ASSERT_TRUE(crate->isDone());
  EXPECT_EQ(crate->asset(), Resources::LoadTemplate("Props/Crate")) << "the same prototype";
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->asset(), nullptr);
  EXPECT_EQ(withExtension->asset(), nullptr);
  // One asynchronous request and the direct load above make two.
  EXPECT_EQ(Resources::LoadCount("Props/Crate"), 2);
  Templates::Unregister("Props/Crate");
}

// A plain TEST has no TempResources member, so the root read here is the default one.
TEST(ResourcesRootTest, DefaultRootIsTheSourceTreeResourcesFolder) {
  EXPECT_EQ(Resources::Root(), std::filesystem::path(GULPORA_SOURCE_DIR) / "Resources");
}

}  // namespace
