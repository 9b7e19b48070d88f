/*
 * Turns the program's arguments into an Options value, or into a message with an exit code. A
 * static table holds one row per option, and the row's setter both checks the text and stores it.
 * ParseCommandLine registers the rows with CLI11, which calls the setters back during the parse. A
 * setter reports a problem as text, which is rethrown as a CLI11 error, so bad values and unknown
 * options leave through the same handler.
 */
#include "App/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <filesystem>
#include <functional>
#include <limits>
#include <system_error>

namespace App {

namespace {

// Reads an option's text into the options; returns what is wrong with the text, or "".
using Setter = std::function<std::string(std::string_view name, const std::string& text, Options& options)>;

// A null `valueName` makes the row a flag. Flag rows also pass nullptr for `shownDefault`, which
// leaves that function empty, and the help text then shows no default.
struct Row {
  const char* name;
  const char* valueName;  // nullptr for a flag
  const char* help;
  // The default as --help shows it, read from default options; none for a flag.
  std::function<std::string(const Options& defaults)> shownDefault;
  Setter set;
};

template <class T>
Setter WholeNumber(T Options::*field, T min, T max) {
  // Captures by value, because the setter lives on in the static table after this call has
  // returned.
  return [=](std::string_view name, const std::string& text, Options& options) -> std::string {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that doesn't fit: "12x" gives 12 with `stop` at the
    // x, so only `stop == end` proves that the whole text was a number. A value too big for T
    // arrives as an error code, and a leading plus sign or space is refused.
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max)
      return fmt::format("{} must be a whole number from {} to {}", name, min, max);
    options.*field = value;
    return {};
  };
}

Setter NonEmpty(std::string Options::*field) {
  return [=](std::string_view name, const std::string& text, Options& options) -> std::string {
    if (text.empty()) return fmt::format("{} cannot be empty", name);
    options.*field = text;
    return {};
  };
}

Setter ExistingFile(std::string Options::*field) {
  return [=](std::string_view name, const std::string& text, Options& options) -> std::string {
    if (text.empty()) return fmt::format("{} cannot be empty", name);
    std::error_code ec;
    // With the error_code overload a failed lookup counts as "no file" instead of throwing a
    // filesystem error, which the handlers in ParseCommandLine would not catch. A folder is
    // refused too.
    if (!std::filesystem::is_regular_file(text, ec)) return fmt::format("{} names no file: {}", name, text);
    options.*field = text;
    return {};
  };
}

Setter Flag(bool Options::*field) {
  return [=](std::string_view, const std::string&, Options& options) -> std::string {
    options.*field = true;
    return {};
  };
}

// For options whose default field is an empty string: the help shows this fixed text and ignores
// the defaults passed in.
std::function<std::string(const Options&)> Shown(std::string text) {
  return [text = std::move(text)](const Options&) { return text; };
}

// Every option of the app, in the order --help lists them.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"--frames", "N", "Frames to run, 60 per second of game time",
       [](const Options& o) { return std::to_string(o.frames); }, WholeNumber(&Options::frames, 0, INT_MAX)},
      {"--seed", "N", "Seed of the random generator", [](const Options& o) { return std::to_string(o.seed); },
       WholeNumber<std::uint64_t>(&Options::seed, 0, std::numeric_limits<std::uint64_t>::max())},
      {"--data-dir", "DIR", "Persistent data folder, used by one gulpora at a time",
       Shown("$XDG_DATA_HOME/gulpora, else ~/.local/share/gulpora"), NonEmpty(&Options::dataDir)},
      {"--device-profile", "FILE", "JSON file describing the device (screen, memory, quality, ...)",
       Shown(std::string(kDefaultDevice)), ExistingFile(&Options::deviceProfile)},
      {"--remote-config", "FILE", "JSON file of the remote configuration's server values", Shown("none"),
       ExistingFile(&Options::remoteConfig)},
      {"--device-id", "ID", "The device's unique identifier, which scrambles the save files",
       Shown("the device profile's"), NonEmpty(&Options::deviceId)},
      {"--sdk", "FILE", "JSON file scripting the SDK stand-ins' answers, one section per SDK", Shown("none"),
       ExistingFile(&Options::sdkScenario)},
      {"--profile", nullptr, "Print the stored player profile as one JSON line and exit", nullptr,
       Flag(&Options::printProfile)},
      {"--stop-after-load", nullptr,
       "End the run as soon as the start-up completes (exit code 1 when --frames runs out first)", nullptr,
       Flag(&Options::stopAfterLoad)},
  };
  return rows;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  CLI::App cli{"gulpora - the game, headless: boots the app and plays it frame by frame", "gulpora"};
  const Options defaults;
  for (const Row& row : Rows()) {
    std::string help = row.help;
    // For --frames this gives "Frames to run, 60 per second of game time (default: 600)".
    if (row.shownDefault) help += " (default: " + row.shownDefault(defaults) + ")";
    // Holding `row` by reference is sound because the table is static, and `result` outlives the
    // parse. Options stored before a later one fails stay in `result.options`, but `run` is then
    // still false.
    auto apply = [&result, &row](const std::string& text) {
      std::string problem = row.set(row.name, text, result.options);
      if (!problem.empty()) throw CLI::ValidationError(problem);
    };
    if (row.valueName)
      cli.add_option_function<std::string>(row.name, apply, help)->type_name(row.valueName);
    else
      cli.add_flag_callback(
          row.name, [apply] { apply({}); }, help);
  }
  // CallForHelp derives from ParseError, so its handler must come first; otherwise --help would
  // end with exit code 2.
  try {
    // CLI11 takes a vector of arguments last first.
    cli.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    result.message = cli.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.message = fmt::format("gulpora: {}\nRun gulpora --help for the options.\n", e.what());
    return result;
  }
  result.run = true;
  return result;
}

}  // namespace App
