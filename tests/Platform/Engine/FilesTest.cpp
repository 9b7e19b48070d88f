/*
 * Checks file access confined to one data folder, with paths given relative to it. Writes are
 * expected to be all or nothing, which the tests probe by making a rename fail or by simulating a
 * crash after a chosen step and then reading back what is left. Other tests cover the cleaning up
 * of leftover temporary files, the lock that gives the folder to one holder, and the refusal of
 * paths that lead out of it. The simulation switches and the folder itself are static state of
 * Files, so a test must switch a simulation off before it checks the outcome.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Files.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Engine;

namespace {

class FilesTest : public TestSupport::EngineTest {
 protected:
  // As a fixture member it is set up before each test body and gone after it, so tests do not see
  // each other's files.
  TestSupport::TempDataDir data;
};

TEST_F(FilesTest, WholeFilesLiveInsideTheDataFolder) {
  EXPECT_EQ(Application::persistentDataPath(), data.path().string());
  EXPECT_FALSE(Files::Exists("saves/b.json"));
  EXPECT_FALSE(Files::ReadAllText("saves/b.json").has_value());
  // Nothing has created the "saves" folder, so the write must make it.
  ASSERT_TRUE(Files::WriteAllText("saves/b.json", "beta"));
  // The bytes 0 and 255 would not survive handling as a terminated string or as text.
  ASSERT_TRUE(Files::WriteAllBytes("saves/a.bin", std::vector<std::uint8_t>{0, 255, 7}));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "saves" / "b.json"));
  EXPECT_EQ(Files::ReadAllText("saves/b.json"), "beta");
  EXPECT_EQ(Files::ReadAllBytes("saves/a.bin"), (std::vector<std::uint8_t>{0, 255, 7}));
  EXPECT_EQ(Files::Length("saves/a.bin"), 3u);
  // The list is sorted by name, although b.json was written first, and its entries keep the path
  // relative to the data folder.
  EXPECT_EQ(Files::ListFiles("saves"), (std::vector<std::string>{"saves/a.bin", "saves/b.json"}));

  ASSERT_TRUE(Files::WriteAllText("saves/b.json", "beta 2"));
  EXPECT_EQ(Files::ReadAllText("saves/b.json"), "beta 2");
  ASSERT_TRUE(Files::Move("saves/b.json", "saves/a.bin"));  // replaces the destination
  EXPECT_FALSE(Files::Exists("saves/b.json"));
  EXPECT_EQ(Files::ReadAllText("saves/a.bin"), "beta 2");
  // The move above took the source away, so moving it again reports failure.
  EXPECT_FALSE(Files::Move("saves/b.json", "c.json"));
  EXPECT_TRUE(Files::Delete("saves/a.bin"));
  EXPECT_FALSE(Files::Delete("saves/a.bin"));
  EXPECT_TRUE(Files::ListFiles("saves").empty());
  EXPECT_FALSE(Files::Length("saves/a.bin").has_value());
}

TEST_F(FilesTest, WriteInterruptedBeforeTheRenameLeavesTheOldFile) {
  ASSERT_TRUE(Files::WriteAllText("profile.json", "old"));
  Files::SimulateRenameFailure(true);
  bool written = Files::WriteAllText("profile.json", "new");
  // Switched off before the checks and stored result are looked at, since the setting is static
  // and would affect later writes.
  Files::SimulateRenameFailure(false);
  EXPECT_FALSE(written);
  EXPECT_EQ(Files::ReadAllText("profile.json"), "old");
  EXPECT_EQ(Files::ListFiles(), (std::vector<std::string>{"profile.json"}));  // no temporary left
  EXPECT_EQ(log().CountContaining(LogType::Error, "profile.json"), 1u);
  // A file that did not exist stays absent.
  Files::SimulateRenameFailure(true);
  EXPECT_FALSE(Files::WriteAllText("fresh.json", "x"));
  Files::SimulateRenameFailure(false);
  EXPECT_FALSE(Files::Exists("fresh.json"));
}

TEST_F(FilesTest, ACrashLeavesEitherTheOldFileOrTheNewOne) {
  // Stops the write after each step in turn. Only a crash after the rename may show the new text;
  // after Write or Sync the old one must still be there.
  for (Files::Step step : {Files::Step::Write, Files::Step::Sync, Files::Step::Rename}) {
    ASSERT_TRUE(Files::WriteAllText("profile.json", "old"));
    Files::SimulateCrashAfter(step);
    // Fails even for the rename step, where the new contents are already in place, because a
    // crashed writer cannot report success.
    EXPECT_FALSE(Files::WriteAllText("profile.json", "new"));
    EXPECT_FALSE(Files::Delete("profile.json"));  // the process is gone: nothing more happens
    // Ends the simulated crash, so that the calls below act as the next run of the program.
    Files::SimulateCrashAfter(std::nullopt);
    const std::optional<std::string> text = Files::ReadAllText("profile.json");
    EXPECT_EQ(text, step == Files::Step::Rename ? "new" : "old");
    // A crash before the rename leaves its temporary file, which the next run clears away.
    EXPECT_EQ(Files::RemoveStaleTemporaryFiles(), step == Files::Step::Rename ? 0 : 1);
    EXPECT_EQ(Files::ListFiles(), (std::vector<std::string>{"profile.json"}));
  }
}

TEST_F(FilesTest, OnlyTheWritesOwnTemporaryFilesAreStale) {
  // A stale name is a dot, a file name, two numbers and ".tmp", so only the first two match. The
  // others lack the leading dot, the name or a number, or have a letter where a number belongs.
  for (const char* name : {".prefs.json.4242.7.tmp", "saves/.a.bin.1.0.tmp", "prefs.json.tmp", ".x.tmp", "..1.2.tmp",
                           ".a.12.tmp", ".a.1.b.tmp", "notes.txt"})
    data.folder().Write(name, "x");
  // The count of 2 includes the file under "saves", so the search goes into subfolders.
  EXPECT_EQ(Files::RemoveStaleTemporaryFiles(), 2);
  EXPECT_EQ(Files::ListFiles(), (std::vector<std::string>{"..1.2.tmp", ".a.1.b.tmp", ".a.12.tmp", ".x.tmp", "notes.txt",
                                                          "prefs.json.tmp"}));
  EXPECT_TRUE(Files::ListFiles("saves").empty());
  EXPECT_EQ(log().CountContaining(LogType::Log, "removed 2 temporary files"), 1u);
}

TEST_F(FilesTest, TheDataFolderBelongsToOneHolderAtATime) {
  // Neither level exists yet, which leaves it to Acquire to create both.
  std::filesystem::path folder = data.path() / "nested" / "gulpora";
  Files::SetDataFolder(folder);
  std::string error;
  std::unique_ptr<DataFolderLock> first = DataFolderLock::Acquire(error);
  ASSERT_TRUE(first) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folder));  // made on the way
  // flock conflicts between two opens of the file even within one process, as between two.
  EXPECT_FALSE(DataFolderLock::Acquire(error));
  EXPECT_EQ(error, "the data folder " + folder.string() + " is in use by another gulpora process");
  // Destroying the holder gives up the lock, and the next Acquire succeeds.
  first.reset();
  EXPECT_TRUE(DataFolderLock::Acquire(error));
}

TEST_F(FilesTest, AFolderThatCannotBeMadeGivesTheRealCause) {
  // A plain file stands where the path needs a folder, so creating anything below it must fail
  // with the system's own reason.
  data.folder().Write("file", "x");
  Files::SetDataFolder(data.path() / "file" / "gulpora");
  std::string error;
  EXPECT_FALSE(Files::CreateDataFolder(error));
  EXPECT_EQ(error,
            "cannot create the data folder " + (data.path() / "file" / "gulpora").string() + ": Not a directory");
  // The lock needs the folder first, and it passes on the same cause and not a message about
  // another process.
  EXPECT_FALSE(DataFolderLock::Acquire(error));
  EXPECT_NE(error.find("Not a directory"), std::string::npos);
}

TEST_F(FilesTest, PathsThatLeaveTheFolderAreRefused) {
  // A sibling of the data folder, with a name derived from it. The last bad path points there, so
  // a write that escaped would leave a file the check after the loop can find.
  std::filesystem::path outside = data.path().parent_path() / (data.path().filename().string() + "-outside");
  // Covers an absolute path, climbing out directly and by way of a subfolder, paths that resolve
  // to the data folder itself, and the empty path.
  for (std::string bad : {std::string("/tmp/x"), std::string("../x"), std::string("a/../../x"), std::string(".."),
                          std::string("a/.."), std::string(""), "../" + outside.filename().string()}) {
    EXPECT_FALSE(Files::WriteAllText(bad, "x")) << bad;
    EXPECT_FALSE(Files::ReadAllText(bad).has_value()) << bad;
    EXPECT_FALSE(Files::Exists(bad)) << bad;
    EXPECT_FALSE(Files::Delete(bad)) << bad;
    EXPECT_FALSE(Files::Move("a", bad)) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
  // At least one error for each of the seven paths. The exact number is left open because five
  // operations try every path.
  EXPECT_GE(log().CountContaining(LogType::Error, "refused"), 7u);
  // Dots inside a name are just part of it.
  EXPECT_TRUE(Files::WriteAllText("a..b/.hidden", "ok"));
  // A leading "./" leads to the same file as the plain name.
  EXPECT_EQ(Files::ReadAllText("./a..b/.hidden"), "ok");
}

TEST_F(FilesTest, AppendedLinesGoStraightToTheFile) {
  ASSERT_TRUE(Files::AppendLine("logs/events.jsonl", R"({"n":1})"));
  // Each line is in the file as soon as the call returns.
  EXPECT_EQ(Files::ReadAllText("logs/events.jsonl"), "{\"n\":1}\n");
  // An empty line is a valid record and adds a bare line break.
  ASSERT_TRUE(Files::AppendLine("logs/events.jsonl", ""));
  ASSERT_TRUE(Files::AppendLine("logs/events.jsonl", "two"));
  EXPECT_EQ(Files::ReadAllText("logs/events.jsonl"), "{\"n\":1}\n\ntwo\n");
  // A line break would split one record into two lines.
  EXPECT_FALSE(Files::AppendLine("logs/events.jsonl", "three\nfour"));
  EXPECT_FALSE(Files::AppendLine("logs/events.jsonl", "three\r"));
  EXPECT_FALSE(Files::AppendLine("../outside.jsonl", "x"));
  // The refused appends must have written nothing, not even the part before the line break.
  EXPECT_EQ(Files::ReadAllText("logs/events.jsonl"), "{\"n\":1}\n\ntwo\n");
}

TEST(FilesDefaultTest, DefaultFolderFollowsTheEnvironment) {
  // Copies the value into a string, because the pointer from getenv may no longer be valid once
  // setenv changes the variable.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  // A variable that was unset is removed again and not set to an empty value, which is a different
  // state.
  auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      ::setenv(name, v->c_str(), 1);
    else
      ::unsetenv(name);
  };
  auto xdg = saved("XDG_DATA_HOME");
  auto home = saved("HOME");
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
  // With both variables set, an absolute XDG_DATA_HOME takes precedence over HOME.
  EXPECT_EQ(Files::DefaultDataFolder(), std::filesystem::path("/data/xdg/gulpora"));
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // A relative value counts as not set, so the path falls back to .local/share under HOME.
  EXPECT_EQ(Files::DefaultDataFolder(), std::filesystem::path("/home/player/.local/share/gulpora"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Files::DefaultDataFolder(), std::filesystem::path("/home/player/.local/share/gulpora"));
  // The checks above are EXPECTs, which do not end the test on failure, so the environment is
  // restored either way.
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

}  // namespace
