// The gulpora program itself, run as a player runs it, on a data folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Platform/Engine/Files.h"
#include "RunGulpora.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

namespace {

using AppTesting::Outcome;
using AppTesting::RunGulpora;

// Every file of the folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = *Engine::Files::ReadFileText(entry.path());
  return files;
}

TEST(AppRunTest, ASecondRunOnAFolderInUseStopsAtOnceAndTouchesNothing) {
  TestSupport::TempDataDir data;
  const std::string folder = data.path().string();
  ASSERT_EQ(RunGulpora("--data-dir " + folder + " --frames 1").exitCode, 0);
  ASSERT_TRUE(Engine::Files::Exists(std::string(SaveIO::MANDATORY_SAVE_NAME)));
  const auto before = Contents(data.path());

  std::string error;
  std::unique_ptr<Engine::DataFolderLock> first = Engine::DataFolderLock::Acquire(error);
  ASSERT_TRUE(first) << error;
  const Outcome second = RunGulpora("--data-dir " + folder + " --frames 1");
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.output, "gulpora: the data folder " + folder + " is in use by another gulpora process\n");
  EXPECT_EQ(Contents(data.path()), before);
}

TEST(AppRunTest, AProfileThatCannotBeSavedFailsTheRun) {
  TestSupport::TempDataDir data;
  std::filesystem::create_directory(data.path() / SaveIO::MANDATORY_SAVE_NAME);
  const Outcome run = RunGulpora("--data-dir " + data.path().string() + " --frames 1");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("the player profile could not be saved"), std::string::npos) << run.output;
}

// The skin manager comes up after the installer: its injection finds what it needs, on a folder
// that holds no profile yet.
TEST(AppRunTest, AFirstRunBringsTheSkinManagerUpWithoutAnError) {
  TestSupport::TempDataDir data;
  const Outcome run = RunGulpora("--data-dir " + data.path().string() + " --frames 10");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("InjectDependencies"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("SkinManager"), std::string::npos) << run.output;
}

}  // namespace
