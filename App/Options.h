// The app's command line: the options of a run with their defaults, parsed and checked from one
// table of rows (Options.cpp), so that a new option is a field here and a row there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace App {

struct Options {
  int frames = 600;
  std::uint64_t seed = 0;
  std::string dataDir;        // empty: the default data folder
  std::string deviceProfile;  // empty: the built-in default phone
  std::string remoteConfig;   // empty: none
  std::string deviceId;       // empty: the device profile's
  std::string sdkScenario;    // empty: the SDK stand-ins answer as they do by default
  bool printProfile = false;
  bool stopAfterLoad = false;
};

// What the device facts come from when no --device-profile is given.
inline constexpr std::string_view kDefaultDevice = "the built-in default phone";

// The outcome of parsing: run with `options`, or print `message` and exit with `exitCode` (0 and
// the help on standard output for --help, 2 and the problem on standard error otherwise).
struct CommandLine {
  Options options;
  bool run = false;
  int exitCode = 0;
  std::string message;
};

// `arguments` come without the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace App
