/*
 * Passes argument lists straight to App::ParseCommandLine and checks the CommandLine it returns,
 * so no run is started. A refused list has to come back with `run` false, exit code 2 and an exact
 * message, while an accepted one has to carry its values into `options`. The help text is a third
 * outcome: it does not run either, but exits with 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "App/Options.h"
#include "Support/TempFolders.h"

namespace {

struct RefusedCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* problem;  // the first line of the message, after "gulpora: "
};
// GoogleTest finds this overload by argument-dependent lookup, so a failing case is printed by its
// name instead of as raw bytes. It has to stay in the same namespace as RefusedCase.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedCommandLineTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCommandLineTest, ExitsWithAReadableMessage) {
  const RefusedCase& c = GetParam();
  const App::CommandLine parsed = App::ParseCommandLine(c.arguments);
  EXPECT_FALSE(parsed.run);
  EXPECT_EQ(parsed.exitCode, 2);
  // The whole message is compared, so a change to the wording, the closing hint or the line breaks
  // fails every case.
  EXPECT_EQ(parsed.message, "gulpora: " + std::string(c.problem) + "\nRun gulpora --help for the options.\n");
}

// Both texts end at the largest value accepted: 2147483647 is 2^31 - 1 and 18446744073709551615 is
// 2^64 - 1. The table tries the number just above each, 2147483648 and 18446744073709551616.
constexpr const char* kFrames = "--frames must be a whole number from 0 to 2147483647";
constexpr const char* kSeed = "--seed must be a whole number from 0 to 18446744073709551615";

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedCommandLineTest,
    ::testing::Values(RefusedCase{"NegativeFrames", {"--frames", "-1"}, kFrames},
                      RefusedCase{"FramesBeyondTheRange", {"--frames", "2147483648"}, kFrames},
                      RefusedCase{"FramesFarBeyondTheRange", {"--frames=1e309"}, kFrames},
                      RefusedCase{"FramesWithAFraction", {"--frames", "2.5"}, kFrames},
                      RefusedCase{"FramesNotANumber", {"--frames", "ten"}, kFrames},
                      RefusedCase{"EmptyFrames", {"--frames", ""}, kFrames},
                      RefusedCase{"NegativeSeed", {"--seed", "-1"}, kSeed},
                      RefusedCase{"SeedBeyondTheRange", {"--seed", "18446744073709551616"}, kSeed},
                      RefusedCase{"EmptyDataDir", {"--data-dir", ""}, "--data-dir cannot be empty"},
                      RefusedCase{"EmptyDeviceId", {"--device-id", ""}, "--device-id cannot be empty"},
                      RefusedCase{"MissingDeviceProfile",
                                  {"--device-profile", "/no/such/device.json"},
                                  "--device-profile names no file: /no/such/device.json"},
                      RefusedCase{"UnknownOption", {"--fast"}, "The following argument was not expected: --fast"},
                      RefusedCase{"ValueMissing", {"--frames"}, "--frames: 1 required N missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTest, AcceptedOptionsReachTheRun) {
  TestSupport::TempFolder folder;
  // The profile has to exist on disk, since a path that names no file is refused, as the
  // MissingDeviceProfile case shows.
  folder.Write("device.json", "{}");
  const std::string profile = (folder.path() / "device.json").string();
  const App::CommandLine parsed = App::ParseCommandLine(
      {"--frames", "0", "--seed", "18446744073709551615", "--data-dir", "saves", "--device-profile", profile,
       "--device-id", "phone-2", "--sdk", profile, "--profile", "--stop-after-load"});
  ASSERT_TRUE(parsed.run) << parsed.message;
  // Zero and the largest seed are the ends of the ranges, so this also proves that the limits
  // themselves are accepted.
  EXPECT_EQ(parsed.options.frames, 0);
  EXPECT_EQ(parsed.options.seed, 18446744073709551615u);
  EXPECT_EQ(parsed.options.dataDir, "saves");
  EXPECT_EQ(parsed.options.deviceProfile, profile);
  EXPECT_EQ(parsed.options.deviceId, "phone-2");
  EXPECT_EQ(parsed.options.sdkScenario, profile);
  EXPECT_TRUE(parsed.options.printProfile);
  EXPECT_TRUE(parsed.options.stopAfterLoad);

  // An empty list is valid and leaves the defaults; the 600 and 0 here must agree with those the
  // help prints.
  const App::CommandLine none = App::ParseCommandLine({});
  ASSERT_TRUE(none.run);
  EXPECT_EQ(none.options.frames, 600);
  EXPECT_EQ(none.options.seed, 0u);
  EXPECT_FALSE(none.options.printProfile);
  EXPECT_FALSE(none.options.stopAfterLoad);
}

TEST(CommandLineTest, HelpListsEveryOptionWithItsDefault) {
  const App::CommandLine help = App::ParseCommandLine({"--help"});
  EXPECT_FALSE(help.run);
  EXPECT_EQ(help.exitCode, 0);
  // Each text is searched for on its own, so the order and layout of the help are free to change.
  for (const char* shown :
       {"Usage: gulpora [OPTIONS]", "--frames N", "(default: 600)", "--seed N", "(default: 0)", "--data-dir DIR",
        "(default: $XDG_DATA_HOME/gulpora, else ~/.local/share/gulpora)", "--device-profile FILE",
        "(default: the built-in default phone)", "--remote-config FILE", "(default: none)", "--device-id ID",
        "(default: the device profile's)", "--profile", "--stop-after-load"})
    EXPECT_NE(help.message.find(shown), std::string::npos) << shown << " in\n" << help.message;
}

}  // namespace
