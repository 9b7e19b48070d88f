// A profile of 250 coins at level 7 whose general record is damaged in the main file, as a phone
// might damage it. Two runs later (load, save, load, save) the profile still reads, or, where no
// copy of the record reads, the damaged file is still on disk.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Engine/Files.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

using Engine::Files;

namespace {

const std::string kMain(SaveIO::MANDATORY_SAVE_NAME);

// As in a new process: no store, default records.
void Fresh() {
  SaveIO::ResetInstance();
  CommonSaveData::NewInstance();
  TutorialSaveData::NewInstance();
  PowerupsSaveData::NewInstance();
  SkinSaveData::NewInstance();
}

// One start of the app as far as the profile goes: fresh records, load, save.
void RunTheApp() {
  Fresh();
  SaveManager::RegisterAllSaveData();
  SaveIO::I().Load(true, true);
  SaveIO::I().Save(true, false);
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct DamageCase {
  const char* name;
  // Changes the stored text of the general record.
  std::function<std::string(std::string)> damage;
  bool withBackup;  // the profile was saved twice, so the backup holds it too
  bool reads;       // the record still reads, or is restored from the backup
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class ProfileDamageTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  ProfileDamageTest() { Fresh(); }
  ~ProfileDamageTest() override { Fresh(); }
  TestSupport::TempDataDir data;
};

// The main file with the general record's text changed; the outer document stays whole.
void DamageMainFile(const std::function<std::string(std::string)>& damage) {
  std::vector<std::uint8_t> bytes = *Files::ReadAllBytes(kMain);
  SaveIO::SimpleEncrypt(bytes);
  Engine::JsonValue document = Engine::JsonValue::parse(std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(document["_keys"][0], "CommonSaveData");
  document["_values"][0] = damage(document["_values"][0].get<std::string>());
  std::string text = Engine::Json::Dump(document);
  bytes.assign(text.begin(), text.end());
  SaveIO::SimpleEncrypt(bytes);
  ASSERT_TRUE(Files::WriteAllBytes(kMain, bytes));
}

TEST_P(ProfileDamageTest, TheProfileSurvivesTwoRuns) {
  const DamageCase& c = GetParam();
  SaveManager::RegisterAllSaveData();
  CommonSaveData::I()->SetCoin(250);
  CommonSaveData::I()->SetLevel(7);
  SaveIO::I().Save(true, false);
  if (c.withBackup) SaveIO::I().Save(true, false);
  DamageMainFile(c.damage);
  const auto damaged = Files::ReadAllBytes(kMain);

  RunTheApp();
  RunTheApp();
  Fresh();
  SaveManager::RegisterAllSaveData();
  SaveIO::I().Load(true, true);
  if (c.reads) {
    EXPECT_EQ(CommonSaveData::I()->coin(), 250);
    EXPECT_EQ(CommonSaveData::I()->level(), 7);
  } else {
    EXPECT_EQ(CommonSaveData::I()->coin(), 0);  // a new profile
    EXPECT_EQ(Files::ReadAllBytes("__" + kMain), damaged);
  }
}

std::string FlipColonAfterCoin(std::string text) {
  text[text.find("\"_coin\":") + 7] ^= 0x01;  // ':' becomes ';'
  return text;
}
std::string Truncate(std::string text) { return text.substr(0, text.size() / 2); }
std::string WrongType(std::string text) { return Replace(text, "\"_coin\":250", "\"_coin\":\"lots\""); }
std::string HugeNumber(std::string text) { return Replace(text, "\"_coin\":250", "\"_coin\":1e30"); }
std::string NonFinite(std::string text) { return Replace(text, "\"_totalPlayTime\":0.0", "\"_totalPlayTime\":null"); }

INSTANTIATE_TEST_SUITE_P(Damage, ProfileDamageTest,
                         ::testing::Values(DamageCase{"FlippedByte", FlipColonAfterCoin, true, true},
                                           DamageCase{"FlippedByteNoBackup", FlipColonAfterCoin, false, false},
                                           DamageCase{"TruncatedRecord", Truncate, true, true},
                                           DamageCase{"TruncatedRecordNoBackup", Truncate, false, false},
                                           DamageCase{"WrongType", WrongType, true, true},
                                           DamageCase{"WrongTypeNoBackup", WrongType, false, false},
                                           DamageCase{"HugeNumber", HugeNumber, true, true},
                                           DamageCase{"HugeNumberNoBackup", HugeNumber, false, false},
                                           DamageCase{"NonFiniteFloat", NonFinite, true, true},
                                           DamageCase{"NonFiniteFloatNoBackup", NonFinite, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
