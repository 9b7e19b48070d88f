/*
 * Drives the save manager with simulated frames and app events, and checks what reaches the main
 * save file. Waking the manager registers the records and loads the profile; after that it saves
 * on a timer of game time, and on focus loss, pause and quit. The fixture counts the auto-save
 * events and reads the coins straight from the file, so memory and disk are checked apart.
 */
#include "Scripts/View/SaveGame/SaveManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Time.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

namespace {

const std::string kMain(SaveIO::MANDATORY_SAVE_NAME);

// The manager is dropped too, so that the next SaveManager::I() wakes a new one, which registers
// and loads again.
void FreshProfile() {
  SaveIO::ResetInstance();
  SaveManager::ResetInstance();
  CommonSaveData::NewInstance();
  TutorialSaveData::NewInstance();
  PowerupsSaveData::NewInstance();
  SkinSaveData::NewInstance();
}

class SaveManagerTest : public TestSupport::EngineTest {
 protected:
  SaveManagerTest() {
    FreshProfile();
    _autoSaves = SaveManager::OnAutoSave().Scoped([this] { ++autoSaves; });
  }
  ~SaveManagerTest() override { FreshProfile(); }

  // The coins stored in a file, or none when it is missing.
  static std::optional<int> StoredCoins(const std::string& file = kMain) {
    auto bytes = Engine::Files::ReadAllBytes(file);
    if (!bytes) return std::nullopt;
    SaveIO::SimpleEncrypt(*bytes);
    auto document = Engine::JsonValue::parse(std::string(bytes->begin(), bytes->end()));
    // The general record is registered first, so it is at index 0. Its value is JSON text inside
    // the document, hence the second parse.
    return Engine::JsonValue::parse(document["_values"][0].get<std::string>())["_coin"].get<int>();
  }
  static void SetCoins(int coins) { CommonSaveData::I()->SetCoin(coins); }

  TestSupport::TempDataDir data;
  int autoSaves = 0;

 private:
  Engine::Event<>::Subscription _autoSaves;
};

TEST_F(SaveManagerTest, WakingRegistersTheRecordsAndLoadsTheProfileAtOnce) {
  SetCoins(42);
  SaveManager::RegisterAllSaveData();
  SaveIO::I().Save(true, false);
  FreshProfile();

  SaveManager* manager = SaveManager::I();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(CommonSaveData::I()->coin(), 42);  // before any frame
  std::vector<std::string> names;
  for (const auto& [name, record] : SaveIO::I().mandatoryRegistry()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"CommonSaveData", "TutorialSaveData", "PowerupsSaveData", "SkinSaveData"}));
}

TEST_F(SaveManagerTest, SavesEveryTenSecondsOfGameTime) {
  SaveManager::I();
  runtime().Frame(0.25f);  // Start, at 0.25 s
  SetCoins(5);
  // The clock now reads 0.25 + 39 * 0.25 = 10 s, which is only 9.75 s after Start. Steps of 0.25
  // add up exactly in binary, so the limit is met on the very next frame.
  runtime().Frames(39, 0.25f);
  EXPECT_EQ(autoSaves, 0);
  EXPECT_FALSE(StoredCoins());
  runtime().Frame(0.25f);  // 10 s after the start
  EXPECT_EQ(autoSaves, 1);
  EXPECT_EQ(StoredCoins(), 5);
  runtime().Frames(40, 0.25f);
  EXPECT_EQ(autoSaves, 2);

  Engine::Time::SetTimeScale(0.0f);
  // These frames would cover 50 s at normal speed, enough for five saves.
  runtime().Frames(200, 0.25f);
  EXPECT_EQ(autoSaves, 2);
}

TEST_F(SaveManagerTest, WithoutAutoSaveOnlyTheAppEventsSave) {
  SaveManager* manager = SaveManager::I();
  manager->isAutoSave = false;
  runtime().Frames(100, 0.25f);
  EXPECT_EQ(autoSaves, 0);
  EXPECT_FALSE(StoredCoins());

  SetCoins(5);
  runtime().SetApplicationFocus(false);
  SetCoins(7);
  // This save moves the file written on focus loss to the "_" name, leaving 7 in the main file and
  // 5 in the backup. A second save on pause would have put 7 in both.
  runtime().SetApplicationPause(true);
  EXPECT_EQ(StoredCoins(), 7);
  EXPECT_EQ(StoredCoins("_" + kMain), 5);  // focus loss and pause saved once each

  SetCoins(9);
  runtime().SetApplicationFocus(true);
  runtime().SetApplicationPause(false);
  EXPECT_EQ(StoredCoins(), 7);  // coming back saves nothing
  EXPECT_TRUE(runtime().RequestQuit());
  EXPECT_EQ(StoredCoins(), 9);
}

TEST_F(SaveManagerTest, ResetReplacesTheGeneralProfileAndSaves) {
  SaveManager::I();
  SetCoins(30);
  TutorialSaveData::I()->SetHardModePassed(true);
  auto before = CommonSaveData::I();
  // Only the general record is replaced, so the tutorial flag set above survives.
  SaveManager::ResetDataSave();
  EXPECT_NE(CommonSaveData::I(), before);
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_TRUE(TutorialSaveData::I()->hardModePassed());

  SetCoins(3);
  SaveManager::I()->RefeshManual();
  EXPECT_EQ(CommonSaveData::I()->coin(), 0);
}

}  // namespace
