// The gulpora program itself, run as a player runs it, on a data folder of the test's own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Json.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

Outcome RunGulpora(const std::string& arguments) {
  const std::string command = std::string(GULPORA_APP) + " " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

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

// The start-up hooks run around the start-up tasks: the tracking context set before the first
// task reaches the events that carry it, and a match the last run left without an end is reported
// once after the last task.
TEST(AppRunTest, StartUpRunsItsHooksBeforeTheFirstTaskAndAfterTheLast) {
  TestSupport::TempDataDir data;
  std::ofstream(data.path() / "prefs.json") << R"({"game_end_tracked": 0})";
  ASSERT_EQ(RunGulpora("--data-dir " + data.path().string() + " --frames 60").exitCode, 0);

  std::vector<Engine::JsonValue> events;
  std::istringstream lines(*Engine::Files::ReadFileText(data.path() / "events.jsonl"));
  for (std::string line; std::getline(lines, line);)
    if (auto event = Engine::Json::Parse(line)) events.push_back(*event);
  // One forced close, as each analytics SDK receives it.
  std::map<std::string, int> forcedCloses;
  for (const Engine::JsonValue& event : events) {
    const std::string name = event["name"];
    // These two carry only their own restricted context.
    if (name == "game_interupted" || name == "loading_to_home") continue;
    const Engine::JsonValue& p = event["parameters"];
    EXPECT_EQ(p.value("level", -1), 1) << name;
    EXPECT_EQ(p.value("area", ""), "City") << name;
    if (name == "game_end") {
      ++forcedCloses[event["sdk"].get<std::string>()];
      EXPECT_EQ(p.value("reason_to_die", ""), "force_close");
      EXPECT_EQ(p.value("mode_game", ""), "normal");
    } else {
      EXPECT_EQ(p.value("mode_game", ""), "null") << name;
    }
  }
  EXPECT_EQ(forcedCloses, (std::map<std::string, int>{{"appmetrica", 1}, {"firebase", 1}}));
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
