/*
 * Runs SaveIO against a temporary data folder with two small singleton records and one SaveBase
 * record, and checks both the values that come back and the exact bytes on disk. A save turns each
 * registered record into JSON text, stores those texts in an outer JSON document and XORs it with
 * the device identifier. The tests rebuild or undo that scrambling themselves, so the file format
 * is pinned independently of the loader. Three names matter: the main file, a "_" file holding the
 * previous save, and a "__" file holding one that could not be read. Records, registrations and
 * device identifier are process-wide state, so the fixture resets SaveIO and both singletons
 * before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Prefs.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveBase.h"
#include "UtilityFramework/SaveGame/SaveBaseSingleton.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

using Engine::Files;
using Engine::LogType;

namespace {

class Alpha : public SaveBaseSingleton<Alpha> {
 public:
  static constexpr std::string_view kFullName = "Alpha";
  int _count = 1;
  std::string _name = "a";
  float _ratio = 0.1f;
  // Not listed in JsonFields, so a save leaves it out and it counts OnLoaded calls on this one
  // instance.
  int loadedCalls = 0;
  void OnLoaded() override { ++loadedCalls; }
  static constexpr auto JsonFields() {
    // The order of these entries is the order in the written text, which several tests compare
    // character by character.
    return std::tuple{Engine::Json::Field("_count", &Alpha::_count), Engine::Json::Field("_name", &Alpha::_name),
                      Engine::Json::Field("_ratio", &Alpha::_ratio)};
  }
};

class Beta : public SaveBaseSingleton<Beta> {
 public:
  static constexpr std::string_view kFullName = "Beta";
  bool _flag = false;
  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("_flag", &Beta::_flag)}; }
};

const std::string kMain(SaveIO::MANDATORY_SAVE_NAME);

// XORs each byte with the key, repeating the key when the text is longer. The key must not be
// empty when there is text, because the index is taken modulo its size.
std::vector<std::uint8_t> Xor(std::string_view text, std::string_view key) {
  std::vector<std::uint8_t> out(text.begin(), text.end());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
  return out;
}

// XOR with the same key undoes itself, so this is Xor again with the bytes viewed as characters.
std::string Unxor(const std::vector<std::uint8_t>& bytes, std::string_view key) {
  std::vector<std::uint8_t> plain =
      Xor(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), key);
  return {plain.begin(), plain.end()};
}

// A save file holding one Alpha record with the given count, as a device with `key` writes it.
std::string Document(int count) {
  // The record is a JSON string inside the outer JSON, hence the escaped quotes. Document(2) holds
  // {"_count":2} for Alpha and nothing else, so the other fields keep their defaults after a load.
  return R"({"_keyValues":["Alpha"],"_keys":["Alpha"],"_values":["{\"_count\":)" + std::to_string(count) + R"(}"]})";
}

class SaveIOTest : public TestSupport::EngineTest {
 protected:
  SaveIOTest() {
    // The instances are static and would carry values and registrations over from the previous
    // test. The data folder member is already in place when this body runs.
    SaveIO::ResetInstance();
    Alpha::NewInstance();
    Beta::NewInstance();
  }
  // Runs before the data member is destroyed, so SaveIO is reset while the temporary folder still
  // exists.
  ~SaveIOTest() override { SaveIO::ResetInstance(); }

  static std::string Key() { return Engine::Device::deviceUniqueIdentifier(); }
  // The default key is evaluated at each call, so it follows a device identifier changed during a
  // test.
  static void Write(const std::string& file, std::string_view text, std::string_view key = Key()) {
    ASSERT_TRUE(Files::WriteAllBytes(file, Xor(text, key)));
  }
  // Decodes with the identifier current at the call. An absent file gives a marker text instead of
  // ending the test.
  static std::string Plain(const std::string& file) {
    auto bytes = Files::ReadAllBytes(file);
    return bytes ? Unxor(*bytes, Key()) : "<missing>";
  }
  static void RegisterBoth() {
    Alpha::I()->RegisterSaveData();
    Beta::I()->RegisterSaveData();
  }

  TestSupport::TempDataDir data;
};

TEST_F(SaveIOTest, SaveWritesTheScrambledOuterDocumentInRegistrationOrder) {
  Beta::I()->RegisterSaveData();
  Alpha::I()->RegisterSaveData();
  Beta::I()->_flag = true;
  Alpha::I()->_count = 5;
  // The quote is escaped twice on its way to disk: the record text holds x\"y, and the outer
  // document escapes that backslash and quote again.
  Alpha::I()->_name = "x\"y";
  SaveIO::I().Save(true, true);

  const std::string expected =
      R"({"_keyValues":["Beta","Alpha"],"_keys":["Beta","Alpha"],)"
      R"("_values":["{\"_flag\":true}","{\"_count\":5,\"_name\":\"x\\\"y\",\"_ratio\":0.1}"]})";
  auto bytes = Files::ReadAllBytes(kMain);
  ASSERT_TRUE(bytes);
  EXPECT_NE(std::string(bytes->begin(), bytes->end()), expected);
  EXPECT_EQ(Unxor(*bytes, Key()), expected);
  EXPECT_FALSE(Files::Exists(std::string(SaveIO::OPTIONAL_SAVE_NAME)));  // nothing optional registered
}

TEST_F(SaveIOTest, LoadGivesEveryRecordItsSavedFieldsBack) {
  RegisterBoth();
  Alpha::I()->_count = 9;
  Alpha::I()->_ratio = 2.5f;
  Beta::I()->_flag = true;
  SaveIO::I().Save(true, false);
  // Fresh instances hold the defaults again, so the values checked below can only have come from
  // the file.
  Alpha::NewInstance();
  Beta::NewInstance();

  SaveIO::I().Load(true, true);
  EXPECT_EQ(Alpha::I()->_count, 9);
  EXPECT_EQ(Alpha::I()->_ratio, 2.5f);
  EXPECT_TRUE(Beta::I()->_flag);
  EXPECT_EQ(log().Count(LogType::Error), 0u);
}

// One arrangement of the three files. The main, backup and second members stand for the plain, "_"
// and "__" names.
struct ProbeCase {
  const char* name;
  const char* main;  // per file: a count, "bad" (damaged), "other" (another device), or "" (absent)
  const char* backup;
  const char* second;
  int expected;  // the count Alpha loads; 1 is its default
  int errors;
};
// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class SaveIOProbeTest : public SaveIOTest, public ::testing::WithParamInterface<ProbeCase> {
 protected:
  static void Place(const std::string& file, std::string_view content) {
    if (content.empty()) return;
    // "bad" is cut-off JSON under the right key, while "other" is a whole document under a
    // different key. Its count of 77 is expected in no case, so it would show up if it were ever
    // loaded. Other non-empty contents must be numbers, or std::stoi throws.
    if (content == "bad")
      Write(file, "{\"_keys\":[");
    else if (content == "other")
      Write(file, Document(77), "another-device");
    else
      Write(file, Document(std::stoi(std::string(content))));
  }
};

TEST_P(SaveIOProbeTest, LoadTakesTheFirstFileThatReads) {
  const ProbeCase& c = GetParam();
  Place(kMain, c.main);
  Place("_" + kMain, c.backup);
  Place("__" + kMain, c.second);
  Alpha::I()->RegisterSaveData();
  SaveIO::I().Load(true, false);
  EXPECT_EQ(Alpha::I()->_count, c.expected);
  EXPECT_EQ(log().Count(LogType::Error), static_cast<std::size_t>(c.errors));
}

// Each file that exists but does not read adds one error, and an absent file adds none. In
// DamagedMainAndBackup two bad files give two errors before "4" is loaded. In
// OtherDeviceGivesDefaults one file gives one error, and starting a new profile adds the second.
INSTANTIATE_TEST_SUITE_P(Files, SaveIOProbeTest,
                         ::testing::Values(ProbeCase{"NoFile", "", "", "", 1, 0},
                                           ProbeCase{"MainOnly", "2", "", "", 2, 0},
                                           ProbeCase{"MainBeforeBackup", "2", "3", "4", 2, 0},
                                           ProbeCase{"BackupWhenMainMissing", "", "3", "4", 3, 0},
                                           ProbeCase{"SecondBackupLast", "", "", "4", 4, 0},
                                           ProbeCase{"DamagedMainFallsBackToBackup", "bad", "3", "", 3, 1},
                                           ProbeCase{"DamagedMainAndBackup", "bad", "bad", "4", 4, 2},
                                           ProbeCase{"OtherDeviceGivesDefaults", "other", "", "", 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveIOTest, ADamagedOptionalFileIsLoggedAndStartsNoNewProfile) {
  Write(std::string(SaveIO::OPTIONAL_SAVE_NAME), "{\"_keys\":[");
  Alpha::I()->RegisterSaveData();
  // The second argument includes the optional file. Alpha is registered for the mandatory file,
  // which is absent here, so the one error comes from the optional file.
  SaveIO::I().Load(true, true);
  EXPECT_EQ(log().CountContaining(LogType::Error, "does not read"), 1u);
  EXPECT_EQ(log().CountContaining(LogType::Error, "new profile"), 0u);
}

TEST_F(SaveIOTest, SavingOverADamagedFileKeepsTheGoodBackup) {
  Write(kMain, "garbage");
  Write("_" + kMain, Document(3));
  auto backup = Files::ReadAllBytes("_" + kMain);
  Alpha::I()->RegisterSaveData();
  SaveIO::I().Load(true, false);
  ASSERT_EQ(Alpha::I()->_count, 3);

  Alpha::I()->_count = 4;
  // The main file was found damaged by the load, so this save must not move it over "_", which
  // holds the only copy with count 3. The main file is simply replaced.
  SaveIO::I().Save(true, false);
  EXPECT_EQ(Files::ReadAllBytes("_" + kMain), backup);
  EXPECT_EQ(
      Plain(kMain),
      R"({"_keyValues":["Alpha"],"_keys":["Alpha"],"_values":["{\"_count\":4,\"_name\":\"a\",\"_ratio\":0.1}"]})");

  // Once the file reads again, saves rotate it as usual.
  Alpha::I()->_count = 5;
  SaveIO::I().Save(true, false);
  EXPECT_NE(Plain("_" + kMain).find(R"(\"_count\":4)"), std::string::npos);
  EXPECT_NE(Plain(kMain).find(R"(\"_count\":5)"), std::string::npos);
}

TEST_F(SaveIOTest, FilesOfAnotherDeviceIdentifierAreKeptAside) {
  // The two files have different counts, so the value loaded at the end tells which of them was
  // kept.
  Write(kMain, Document(8), "another-device");
  Write("_" + kMain, Document(7), "another-device");
  auto foreign = Files::ReadAllBytes(kMain);
  Alpha::I()->RegisterSaveData();
  SaveIO::I().Load(true, false);
  EXPECT_EQ(Alpha::I()->_count, 1);
  EXPECT_EQ(log().CountContaining(LogType::Error, "does not read under this device identifier"), 2u);
  EXPECT_EQ(log().CountContaining(LogType::Error, "a new profile was started"), 1u);

  Alpha::I()->_count = 2;
  // The first save moves the foreign main file to "__" and writes its own. The second rotates that
  // new file into "_", replacing the foreign backup with count 7.
  SaveIO::I().Save(true, false);
  SaveIO::I().Save(true, false);
  EXPECT_EQ(Files::ReadAllBytes("__" + kMain), foreign);
  EXPECT_NE(Plain("_" + kMain).find(R"(\"_count\":2)"), std::string::npos);

  // Under its own identifier again, the kept file still reads.
  Engine::Device::SetDeviceUniqueIdentifier("another-device");
  // The main and "_" files were written under the earlier identifier and no longer read, so the
  // load goes on to "__" and finds count 8.
  Alpha::NewInstance();
  SaveIO::I().Load(true, false);
  EXPECT_EQ(Alpha::I()->_count, 8);
}

TEST_F(SaveIOTest, AWriteThatFailsLeavesThePreviousSaveInTheBackup) {
  Alpha::I()->RegisterSaveData();
  Alpha::I()->_count = 2;
  EXPECT_TRUE(SaveIO::I().Save(true, false));
  Alpha::I()->_count = 3;
  Files::SimulateRenameFailure(true);
  EXPECT_FALSE(SaveIO::I().Save(true, false));
  Files::SimulateRenameFailure(false);
  EXPECT_TRUE(SaveIO::I().lastSaveFailed());
  EXPECT_GE(log().Count(LogType::Error), 1u);

  // The fresh instance has count 1, so 2 must come from disk. Reading through Load makes the check
  // hold whichever file kept the earlier save.
  Alpha::NewInstance();
  SaveIO::I().Load(true, false);
  EXPECT_EQ(Alpha::I()->_count, 2);
}

TEST_F(SaveIOTest, ASaveWhoseFileNameIsTakenReportsTheFailure) {
  Alpha::I()->RegisterSaveData();
  // A directory occupies first the main name and then the backup name. The backup round needs a
  // main file to rotate, so it saves once before blocking the name.
  for (const std::string& taken : {kMain, "_" + kMain}) {
    Files::Delete(kMain);
    if (taken != kMain) {
      ASSERT_TRUE(SaveIO::I().Save(true, false));
    }
    std::filesystem::create_directory(data.path() / taken);
    EXPECT_FALSE(SaveIO::I().Save(true, false)) << taken;
    EXPECT_TRUE(SaveIO::I().lastSaveFailed());
    std::filesystem::remove(data.path() / taken);
  }
  // With both names free again a save succeeds, and that success also clears the failure flag.
  EXPECT_TRUE(SaveIO::I().Save(true, false));
  EXPECT_FALSE(SaveIO::I().lastSaveFailed());
}

// The save is stopped after each of its steps in turn, as if the process died there: the next
// run reads the previous profile or the new one, and its first save carries on from there.
TEST_F(SaveIOTest, ACrashAtAnyStepOfASaveLeavesAProfileThatReads) {
  // Before the crash the main file holds 6 and "_" holds 5. Stopping after Move leaves 6 under "_"
  // and no main file. Stopping after Write or Sync adds only an unfinished temporary file, so 6 is
  // still what loads. Only after Rename is 7 in the main file.
  for (Files::Step step : {Files::Step::Move, Files::Step::Write, Files::Step::Sync, Files::Step::Rename}) {
    // All rounds share one data folder, so files left by the previous step would otherwise decide
    // what this one loads.
    for (const std::string& file : Files::ListFiles()) Files::Delete(file);
    SaveIO::ResetInstance();
    Alpha::NewInstance();
    Alpha::I()->RegisterSaveData();
    for (int count : {5, 6}) {
      Alpha::I()->_count = count;
      ASSERT_TRUE(SaveIO::I().Save(true, false));
    }
    Alpha::I()->_count = 7;
    Files::SimulateCrashAfter(step);
    // The result is false even for the Rename step, although the new main file is already in
    // place.
    EXPECT_FALSE(SaveIO::I().Save(true, false));
    Files::SimulateCrashAfter(std::nullopt);

    SaveIO::ResetInstance();  // the next run
    Alpha::NewInstance();
    // A stop between writing and renaming can leave a temporary file behind, and this clears it
    // before the new run loads.
    Files::RemoveStaleTemporaryFiles();
    Alpha::I()->RegisterSaveData();
    SaveIO::I().Load(true, false);
    EXPECT_EQ(Alpha::I()->_count, step == Files::Step::Rename ? 7 : 6) << static_cast<int>(step);
    Alpha::I()->_count = 8;
    ASSERT_TRUE(SaveIO::I().Save(true, false));
    Alpha::NewInstance();
    SaveIO::I().Load(true, false);
    EXPECT_EQ(Alpha::I()->_count, 8);
    // The backup must hold what this run loaded. After a Rename crash the main file with 7 is
    // rotated. After the other steps there is no main file to rotate, and 6 stays in "_".
    EXPECT_NE(Plain("_" + kMain).find(step == Files::Step::Rename ? R"(\"_count\":7)" : R"(\"_count\":6)"),
              std::string::npos);
  }
}

// Alpha's text in each file, Beta's fixed.
std::string Records(std::string_view alpha, bool flag) {
  // Record texts are stored as strings, so a broken one such as "{" leaves the outer document
  // readable. That lets the tests damage one record and not its neighbour. There is no
  // "_keyValues" member, and the load works without it.
  Engine::JsonValue document = {{"_keys", {"Alpha", "Beta"}},
                                {"_values", {std::string(alpha), flag ? R"({"_flag":true})" : R"({"_flag":false})"}}};
  return Engine::Json::Dump(document);
}

TEST_F(SaveIOTest, ARecordThatDoesNotReadComesFromTheBackupWhichTheNextSaveKeeps) {
  RegisterBoth();
  // The two files disagree on Beta's flag, so the test can tell a fallback for one record from a
  // fallback to the whole backup file.
  Write(kMain, Records(R"({"_count":"many"})", true));
  Write("_" + kMain, Records(R"({"_count":3})", false));
  auto backup = Files::ReadAllBytes("_" + kMain);
  SaveIO::I().Load(true, false);
  EXPECT_EQ(Alpha::I()->_count, 3);
  EXPECT_TRUE(Beta::I()->_flag);  // the main file's own, where it reads
  EXPECT_EQ(log().CountContaining(LogType::Warning, "'Alpha' was restored from the backup '_" + kMain + "'"), 1u);

  SaveIO::I().Save(true, false);  // never rotates the damaged file over the backup
  EXPECT_EQ(Files::ReadAllBytes("_" + kMain), backup);
  SaveIO::I().Save(true, false);  // a file that reads is rotated as usual
  EXPECT_NE(Plain("_" + kMain).find(R"(\"_count\":3)"), std::string::npos);
  EXPECT_NE(Plain("_" + kMain).find(R"(\"_flag\":true)"), std::string::npos);
  EXPECT_FALSE(Files::Exists("__" + kMain));
}

TEST_F(SaveIOTest, ARecordWithNoCopyThatReadsStartsANewProfileAndKeepsTheDamagedFileOnce) {
  RegisterBoth();
  // The "_name" value is valid, but "_count" is not a number. Since there is no backup, Alpha
  // keeps all its defaults while Beta still loads from the same file.
  Write(kMain, Records(R"({"_count":"many","_name":"z"})", true));
  auto damaged = Files::ReadAllBytes(kMain);
  SaveIO::I().Load(true, false);
  EXPECT_EQ(Alpha::I()->_count, 1);
  EXPECT_EQ(Alpha::I()->_name, "a");  // nothing of a broken text is taken
  EXPECT_TRUE(Beta::I()->_flag);
  EXPECT_EQ(log().CountContaining(LogType::Error, "'Alpha'"), 2u);
  EXPECT_EQ(log().CountContaining(LogType::Error, "a new profile was started"), 1u);

  SaveIO::I().Save(true, false);
  SaveIO::I().Save(true, false);
  EXPECT_EQ(Files::ReadAllBytes("__" + kMain), damaged);
  EXPECT_NE(Plain("_" + kMain).find(R"(\"_flag\":true)"), std::string::npos);

  // A later damage finds the place taken: the first damaged file stays kept.
  Write(kMain, Records("{", true));
  // Without this the backup would supply a readable Alpha, and the damaged file would not need
  // keeping.
  Files::Delete("_" + kMain);
  SaveIO::I().Load(true, false);
  SaveIO::I().Save(true, false);
  EXPECT_EQ(Files::ReadAllBytes("__" + kMain), damaged);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "already keeps an earlier damaged copy"), 1u);
}

TEST_F(SaveIOTest, MissingFieldsKeepDefaultsAndUnknownNamesAreIgnored) {
  RegisterBoth();
  // "Gamma" has no registered record, "_extra" is no field of Alpha and "_other" is no part of the
  // outer form. None of them may stop count 7 from loading.
  Write(kMain, R"({"_keys":["Gamma","Alpha"],"_values":["{}","{\"_count\":7,\"_extra\":1}"],"_other":3})");
  SaveIO::I().Load(true, false);
  EXPECT_EQ(Alpha::I()->_count, 7);
  EXPECT_EQ(Alpha::I()->_name, "a");
  EXPECT_FALSE(Beta::I()->_flag);  // not in the file: defaults

  // A save writes what is registered, not what was loaded, so Gamma disappears and Beta appears
  // with its defaults.
  SaveIO::I().Save(true, false);
  EXPECT_EQ(Plain(kMain).find("Gamma"), std::string::npos);
  EXPECT_NE(Plain(kMain).find("Beta"), std::string::npos);
}

TEST_F(SaveIOTest, SavingWithNothingRegisteredWritesNothing) {
  Write(kMain, Document(2));
  auto before = Files::ReadAllBytes(kMain);
  // The empty registry is noticed before any file is touched. Otherwise an empty document would
  // replace the profile and the old one would be rotated.
  SaveIO::I().Save(true, true);
  EXPECT_EQ(log().CountContaining(LogType::Error, "checkValid=False"), 1u);
  EXPECT_EQ(Files::ReadAllBytes(kMain), before);
  EXPECT_FALSE(Files::Exists("_" + kMain));
}

TEST_F(SaveIOTest, WithoutADeviceIdentifierTheInstallKeepsAKeyOfItsOwn) {
  Engine::Device::state().uniqueIdentifier.clear();
  Alpha::I()->RegisterSaveData();
  Alpha::I()->_count = 6;
  // Both saves need the substitute key, but the warning is logged once.
  SaveIO::I().Save(true, false);
  SaveIO::I().Save(true, false);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "no unique identifier"), 1u);

  // Reading the preferences back shows that the key was stored and not merely held in memory. An
  // install that lost it could not read its own save.
  Engine::Prefs::Reload();  // as after a restart
  const std::string key = Engine::Prefs::GetString(SaveIO::kInstallIdKey);
  ASSERT_FALSE(key.empty());
  auto bytes = Files::ReadAllBytes(kMain);
  ASSERT_TRUE(bytes);
  // Finding the text at position 0 with rfind is a starts-with test.
  EXPECT_EQ(Unxor(*bytes, key).rfind(R"({"_keyValues":["Alpha"])", 0), 0u);
  Alpha::NewInstance();
  SaveIO::I().Load(true, false);
  EXPECT_EQ(Alpha::I()->_count, 6);
}

TEST_F(SaveIOTest, Base64HelpersScrambleAndRestore) {
  Engine::Device::SetDeviceUniqueIdentifier("AB");
  EXPECT_EQ(SaveIO::I().StringToEncryptBase64("hi"), "KSs=");  // ')' '+' after the XOR
  // Lengths 1, 2 and 3 cover the Base64 endings with two, one and no padding characters. The last
  // text has multi-byte UTF-8 characters, so bytes above 127 pass through too.
  for (std::string text : {"", "a", "ab", "abc", "caf\xC3\xA9 \xE2\x82\xAC"})
    EXPECT_EQ(SaveIO::I().EncryptBase64ToString(SaveIO::I().StringToEncryptBase64(text)), text);
  EXPECT_EQ(log().Count(LogType::Error), 0u);
  EXPECT_EQ(SaveIO::I().EncryptBase64ToString("not base64!"), "");
  EXPECT_EQ(log().Count(LogType::Error), 1u);
}

TEST_F(SaveIOTest, DeleteAllRemovesTheFilesAndTheRegistrations) {
  for (const std::string& file : {kMain, "_" + kMain, "__" + kMain, "_" + std::string(SaveIO::OPTIONAL_SAVE_NAME)})
    Write(file, Document(2));
  RegisterBoth();
  SaveIO::I().DeleteAll();
  EXPECT_TRUE(Files::ListFiles().empty());
  EXPECT_TRUE(SaveIO::I().mandatoryRegistry().Empty());
  EXPECT_TRUE(SaveIO::I().DeleteSave(kMain));  // nothing left to delete is no failure
}

// ---------------------------------------------------------------- the record bases

TEST_F(SaveIOTest, TheRegistryFollowsTheCurrentRecordAndOldHoldersStayValid) {
  Alpha::I()->RegisterSaveData();
  std::shared_ptr<Alpha> first = Alpha::I();
  first->_count = 4;

  // Reading a text puts a new instance in place of the current one, while the registry entry stays
  // the same. The OnLoaded call is counted on the instance that SetData was called on.
  SaveIO::I().mandatoryRegistry().Find("Alpha")->get()->SetData(R"({"_count":5})");
  EXPECT_NE(Alpha::I(), first);
  EXPECT_EQ(Alpha::I()->_count, 5);
  EXPECT_EQ(first->_count, 4);  // out of date, still alive
  EXPECT_EQ(first->loadedCalls, 1);

  Alpha::NewInstance();
  // The save writes count 1 from the newest instance without another registration, so the registry
  // must look the record up when saving.
  SaveIO::I().Save(true, false);
  EXPECT_NE(Plain(kMain).find(R"(\"_count\":1)"), std::string::npos);
  EXPECT_EQ(SaveIO::I().mandatoryRegistry().Count(), 1u);
}

TEST_F(SaveIOTest, AnEmptyTextKeepsTheRecordAndStillRunsOnLoaded) {
  std::shared_ptr<Alpha> current = Alpha::I();
  current->_count = 3;
  current->SetData("");
  EXPECT_EQ(Alpha::I(), current);
  EXPECT_EQ(current->loadedCalls, 1);
  // The text is rejected before the instance is replaced, so the current record survives a failed
  // read.
  EXPECT_THROW(current->SetData("{"), Engine::JsonError);
  EXPECT_EQ(Alpha::I(), current);
}

TEST_F(SaveIOTest, TheSaveNameIsTheClassNameUntilSet) {
  EXPECT_EQ(Alpha::I()->saveNameID(), "Alpha");
  // The name is set before registering, as it becomes the record's key in the file.
  Beta::I()->SetSaveNameID("B2");
  RegisterBoth();
  SaveIO::I().Save(true, false);
  EXPECT_EQ(Plain(kMain).rfind(R"({"_keyValues":["Alpha","B2"])", 0), 0u);
}

struct Settings {
  static constexpr std::string_view kFullName = "Game.Settings";
  int volume = 5;
  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("volume", &Settings::volume)}; }
};
class SettingsSave : public SaveBase<Settings> {};

TEST_F(SaveIOTest, SaveBaseKeepsItsDataInTheInstance) {
  // The record is held by a shared_ptr because registration needs shared ownership. The plain
  // local object below is refused, logged and not counted.
  auto record = std::make_shared<SettingsSave>();
  EXPECT_EQ(record->SaveNameID(), "Game.Settings");
  record->Data().volume = 8;
  record->RegisterSaveData();
  SaveIO::I().Save(true, false);
  record->SetData("");
  EXPECT_EQ(record->Data().volume, 5);  // an empty text starts afresh
  SaveIO::I().Load(true, false);
  EXPECT_EQ(record->Data().volume, 8);

  SettingsSave unshared;
  unshared.RegisterSaveData();
  EXPECT_EQ(log().CountContaining(LogType::Error, "cannot register"), 1u);
  EXPECT_EQ(SaveIO::I().mandatoryRegistry().Count(), 1u);
}

}  // namespace
