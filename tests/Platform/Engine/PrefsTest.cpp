/*
 * Tests the key-value store of player settings against a real file in a temporary data folder.
 * Setters and deletes change values in memory, Save writes them to the file, and Reload drops the
 * memory state and reads the file again, which serves as a restart. The write count shows whether
 * a Save touched the disk.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Prefs.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Engine;

namespace {

class PrefsTest : public TestSupport::EngineTest {
 protected:
  // Points the engine's data folder at a temporary one for as long as it lives, so each test
  // starts with an empty store.
  TestSupport::TempDataDir data;
};

TEST_F(PrefsTest, SavedValuesSurviveARestart) {
  Prefs::SetInt("level", 12);
  Prefs::SetFloat("volume", 0.1f);
  Prefs::SetString("name", "Ann \"the\" player");
  ASSERT_TRUE(Prefs::Save());
  // Set after the save, so the reload has to lose it.
  Prefs::SetInt("unsaved", 1);
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("level"), 12);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Prefs::GetString("name"), "Ann \"the\" player");
  EXPECT_FALSE(Prefs::HasKey("unsaved"));
  EXPECT_NE(Files::ReadAllText(Prefs::kFileName)->find("0.1"), std::string::npos);

  Prefs::DeleteKey("level");
  ASSERT_TRUE(Prefs::Save());
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("level"));
  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Save());
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("name"));
}

TEST_F(PrefsTest, EachKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
  Prefs::SetInt("k", 5);
  // The int 5 is not converted: reading it as a float gives the caller's default of 2.5.
  EXPECT_EQ(Prefs::GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(Prefs::GetString("k", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("missing", 9), 9);
  Prefs::SetString("k", "text");  // a set replaces the type
  EXPECT_EQ(Prefs::GetInt("k", -1), -1);
  EXPECT_EQ(Prefs::GetString("k"), "text");
  // The stored kind survives the file too: 3.0f stays a float.
  Prefs::SetFloat("f", 3.0f);
  Prefs::Save();
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("f", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("f"), 3.0f);
}

TEST_F(PrefsTest, SettingTheSameValueWritesNothing) {
  Prefs::SetInt("a", 1);
  // NaN is unequal to itself, so a plain comparison of old and new value would see a change on
  // every set.
  Prefs::SetFloat("nan", std::nanf(""));
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::writeCount(), 1u);
  Prefs::SetInt("a", 1);
  Prefs::SetFloat("nan", std::nanf(""));
  // Deleting a key that does not exist must not count as a change either.
  Prefs::DeleteKey("never-set");
  // Succeeds with nothing to write, and the count stays at 1.
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::writeCount(), 1u);
  Prefs::SetInt("a", 2);
  Prefs::Save();
  EXPECT_EQ(Prefs::writeCount(), 2u);
}

TEST_F(PrefsTest, DamagedFileIsLoggedAndReadAsEmpty) {
  // An object cut short, valid JSON that is not an object, and bytes that are not JSON. Nothing is
  // rescued from the first, although its "level" entry is readable.
  for (const char* damaged : {"{\"level\": 3", "[1, 2]", "\x01\x02 binary"}) {
    data.folder().Write("prefs.json", damaged);
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("level")) << damaged;
  }
  EXPECT_EQ(log().CountContaining(LogType::Error, "damaged"), 3u);
  // Values of no usable kind are skipped, the rest kept.
  data.folder().Write("prefs.json", R"({"ok": 4, "flag": true, "huge": 99999999999, "list": [1]})");
  Prefs::Reload();
  // The bool, the list and 99999999999, which is beyond a 32-bit int, are the three skipped
  // entries, reported in one warning.
  EXPECT_EQ(Prefs::GetInt("ok"), 4);
  EXPECT_FALSE(Prefs::HasKey("flag"));
  EXPECT_FALSE(Prefs::HasKey("huge"));
  EXPECT_EQ(log().CountContaining(LogType::Warning, "skipped 3"), 1u);
}

TEST_F(PrefsTest, FailedSaveKeepsTheChangesPending) {
  Prefs::SetInt("coins", 10);
  Files::SimulateRenameFailure(true);
  bool saved = Prefs::Save();
  // Switched off before the retry, which must still find the change pending and write it.
  Files::SimulateRenameFailure(false);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Prefs::writeCount(), 0u);
  EXPECT_TRUE(Prefs::Save());
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("coins"), 10);
}

TEST_F(PrefsTest, EachDataFolderHasItsOwnStore) {
  Prefs::SetInt("here", 1);
  Prefs::Save();
  {
    TestSupport::TempDataDir other;
    EXPECT_FALSE(Prefs::HasKey("here"));
  }
  // The inner folder is gone, so the outer one's store is in use again.
  EXPECT_EQ(Prefs::GetInt("here"), 1);
}

}  // namespace
