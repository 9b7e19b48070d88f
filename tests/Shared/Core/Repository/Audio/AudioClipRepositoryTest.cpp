/*
 * Checks how a clip repository joins its folder and a clip name into a resource path, and that the
 * caching one loads a name only once. SetUp writes the clip list that both tests load from.
 */
#include <gtest/gtest.h>

#include "Shared/Core/Repository/Audio/AudioClipRepository.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::Core::Repository::Audio;

namespace {

class AudioClipRepositoryTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override { resources.Write("Audio/Clips.json", R"({"Click": 0.1, "Audio/Sfx/Pop": 0.2})"); }
  TestSupport::TempResources resources;
};

TEST_F(AudioClipRepositoryTest, ClipsAreFoundUnderTheFolderWithoutItsTrailingSlashes) {
  AudioClipRepository sfx("Audio/Sfx//");
  ASSERT_NE(sfx.Get("Pop"), nullptr);
  EXPECT_EQ(sfx.Get("Pop")->name(), "Pop");
  AudioClipRepository root("");
  EXPECT_NE(root.Get("Click"), nullptr);
  // Pop is listed only under Audio/Sfx, and the lookup does not search subfolders.
  EXPECT_EQ(root.Get("Pop"), nullptr);
}

TEST_F(AudioClipRepositoryTest, TheCacheLoadsEachNameOnceAMissingOneIncluded) {
  CacheAudioClipRepository clips;
  EXPECT_EQ(clips.Get("Missing"), nullptr);
  // The null result is remembered as well; loading again would log a second warning.
  EXPECT_EQ(clips.Get("Missing"), nullptr);
  EXPECT_EQ(log().Count(Engine::LogType::Warning), 1u) << "one load, one warning";
  EXPECT_EQ(clips.Get("Click"), clips.Get("Click"));
}

}  // namespace
