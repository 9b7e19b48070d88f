// gulpora: the game, headless. Boots the app and plays it frame by frame.
#include <cstdio>
#include <string>
#include <vector>

#include "App/AppRun.h"
#include "App/Options.h"
#include "Platform/Engine/Log.h"

int main(int argc, char** argv) {
  const App::CommandLine commandLine = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!commandLine.run) {
    std::fputs(commandLine.message.c_str(), commandLine.exitCode == 0 ? stdout : stderr);
    return commandLine.exitCode;
  }
  Engine::Log::SetConsoleOutput(true);
  // Only the profile line goes to standard output; errors still reach standard error.
  if (commandLine.options.printProfile) Engine::Log::SetConsoleLevel(Engine::LogType::Error);
  App::AppRun run(commandLine.options);
  if (const std::optional<int> ended = run.Start()) return *ended;
  return run.Play();
}
