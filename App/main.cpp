// gulpora: the game, headless. Boots the app and plays it frame by frame.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "Platform/Engine/DeviceProfile.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Scripts/Installer/ProjectBindings.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/IoC/ProjectInstaller.h"

int main(int argc, char** argv) {
  CLI::App cli{"gulpora - the headless game"};
  int frames = 600;
  std::uint64_t seed = 0;
  std::string dataDir;
  std::string deviceProfile;
  std::string remoteConfig;
  cli.add_option("--frames", frames, "Number of frames to run (60 per second of game time)")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", seed, "Seed of the random generator");
  cli.add_option("--data-dir", dataDir, "Persistent data folder (default: $XDG_DATA_HOME/gulpora)");
  cli.add_option("--device-profile", deviceProfile, "JSON file describing the device (screen, memory, quality, ...)")
      ->check(CLI::ExistingFile);
  cli.add_option("--remote-config", remoteConfig, "JSON file of the remote configuration's server values")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(cli, argc, argv);

  Engine::Log::SetConsoleOutput(true);
  if (!dataDir.empty()) Engine::Files::SetDataFolder(dataDir);
  Engine::RuntimeOptions options;
  options.seed = seed;
  // The container outlives the runtime, so behaviours that are destroyed at the end still reach
  // their services.
  Shared::Core::IoC::Container container;
  Engine::Runtime runtime(options);
  if (!deviceProfile.empty() && !Engine::DeviceProfile::LoadFile(deviceProfile)) return 2;
  Sdk::Android::Bridge::Current().UseDataFolder(Engine::Files::DataFolder());
  if (!remoteConfig.empty()) {
    try {
      Sdk::Firebase::RemoteConfig::DefaultInstance().LoadServerValues(remoteConfig);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "gulpora: %s\n", e.what());
      return 1;
    }
  }
  Shared::Core::IoC::ProjectInstaller installer;
  installer.InstallBindings(container, Game::ProjectBindings());
  container.FinishInstall();
  Engine::Log::Info("gulpora: running " + std::to_string(frames) + " frames");
  for (int i = 0; i < frames && !runtime.quitRequested(); ++i) runtime.Frame(1.0f / 60.0f);
  Engine::Log::Info("gulpora: ran " + std::to_string(Engine::Time::frameCount()) + " frames, " +
                    std::to_string(Engine::Time::time()) + " s of game time");
  bool saved = Engine::Prefs::Save();
  Shared::Core::IoC::IoCExtensions::Reset();
  return saved ? 0 : 1;
}
