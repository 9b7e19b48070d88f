// gulpora: the game, headless. Boots the app and plays it frame by frame.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>

#include "App/StartUpReport.h"
#include "Content/GameTemplates.h"
#include "Content/ProjectLayers.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/DeviceProfile.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Platform/Sdk/Scenario.h"
#include "Scripts/Installer/ProjectBindings.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/IoC/ProjectInstaller.h"
#include "Shared/Service/Iap/StoreIapService.h"
#include "UtilityFramework/Device/DeviceManager.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

namespace {

// The loaded profile as one JSON line: coins, level, current skin and settings.
std::string ProfileLine() {
  auto common = CommonSaveData::I();
  Engine::JsonValue settings = Engine::JsonValue::object();
  settings["soundBgm"] = common->soundBgm();
  settings["soundSfx"] = common->soundSfx();
  settings["vibrate"] = common->vibrate();
  settings["notify"] = common->notify();
  Engine::JsonValue line = Engine::JsonValue::object();
  line["coin"] = common->coin();
  line["level"] = common->level();
  line["currentSkinId"] = SkinSaveData::I()->currentSkinId();
  line["settings"] = std::move(settings);
  return Engine::Json::Dump(line);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"gulpora - the headless game"};
  int frames = 600;
  std::uint64_t seed = 0;
  std::string dataDir;
  std::string deviceProfile;
  std::string remoteConfig;
  std::string deviceId;
  std::string sdkScenario;
  bool printProfile = false;
  cli.add_option("--frames", frames, "Number of frames to run (60 per second of game time)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", seed, "Seed of the random generator");
  cli.add_option("--data-dir", dataDir, "Persistent data folder (default: $XDG_DATA_HOME/gulpora)");
  cli.add_option("--device-profile", deviceProfile, "JSON file describing the device (screen, memory, quality, ...)")
      ->check(CLI::ExistingFile);
  cli.add_option("--remote-config", remoteConfig, "JSON file of the remote configuration's server values")
      ->check(CLI::ExistingFile);
  cli.add_option("--device-id", deviceId, "The device's unique identifier (default: the device profile's)")
      ->check([](const std::string& id) { return id.empty() ? std::string("the identifier cannot be empty") : std::string(); });
  cli.add_option("--sdk", sdkScenario, "JSON file scripting the SDK stand-ins' answers, one section per SDK");
  cli.add_flag("--profile", printProfile, "Print the loaded player profile as one JSON line and exit");
  CLI11_PARSE(cli, argc, argv);

  Engine::Log::SetConsoleOutput(true);
  // Only the profile line goes to standard output; errors still reach standard error.
  if (printProfile) Engine::Log::SetConsoleLevel(Engine::LogType::Error);
  if (!dataDir.empty()) Engine::Files::SetDataFolder(dataDir);
  // The data folder belongs to this process for the whole run: a second one on the same folder
  // would read half-written files and lose the other's changes.
  std::string folderError;
  const std::unique_ptr<Engine::DataFolderLock> folderLock = Engine::DataFolderLock::Acquire(folderError);
  if (!folderLock) {
    std::fprintf(stderr, "gulpora: %s\n", folderError.c_str());
    return 1;
  }
  // No other process writes here now, so every temporary file is a killed run's.
  Engine::Files::RemoveStaleTemporaryFiles();
  Engine::RuntimeOptions options;
  options.seed = seed;
  // The container outlives the runtime, so behaviours that are destroyed at the end still reach
  // their services.
  Shared::Core::IoC::Container container;
  Engine::Runtime runtime(options);
  // The project's layers and collision matrix come before any scene object.
  Content::ProjectLayers::Setup();
  // The templates the content builds: props, the city map and its diorama, by path and key.
  Content::GameTemplates::Register();
  if (!deviceProfile.empty() && !Engine::DeviceProfile::LoadFile(deviceProfile)) return 2;
  if (!deviceId.empty()) Engine::Device::SetDeviceUniqueIdentifier(deviceId);
  // Start-up order: runtime, device profile, device id, device guards, save manager, Android
  // side, remote configuration, installer, frames. The guards measure the final device facts and
  // lower its settings before the first scene object exists; the installer sets the frame rate
  // again afterwards.
  DeviceManager::ApplyGuards();
  // The save manager comes up once the device facts are final (the save files are scrambled with
  // the device identifier) and before the installer creates any service, so the profile is
  // loaded before anything reads it. It wakes, and loads, inside this call.
  SaveManager::I();
  if (printProfile) {
    std::printf("%s\n", ProfileLine().c_str());
    return 0;
  }
  Sdk::Android::Bridge::Current().UseDataFolder(Engine::Files::DataFolder());
  if (!remoteConfig.empty()) {
    try {
      Sdk::Firebase::RemoteConfig::DefaultInstance().LoadServerValues(remoteConfig);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "gulpora: %s\n", e.what());
      return 1;
    }
  }
  if (!sdkScenario.empty()) {
    try {
      Sdk::Scenario::LoadFile(sdkScenario);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "gulpora: %s\n", e.what());
      return 1;
    }
  }
  Shared::Core::IoC::ProjectInstaller installer;
  installer.InstallBindings(container, Game::ProjectBindings());
  // The store is an outside service: the stand-in store's service is a given object.
  container.BindInstance<Shared::Service::Iap::StoreIapService, Shared::Service::Iap::IIapService>(
      std::make_shared<Shared::Service::Iap::StoreIapService>(),
      std::string(Shared::Service::Iap::StoreIapService::kFullName));
  container.FinishInstall();
  // The start-up sequence, as the loading screen starts it.
  auto* loading = container.Resolve<Shared::Service::Loading::LoadingService>();
  App::StartUpReport report(loading->Load());
  for (int i = 0; i < frames && !runtime.quitRequested(); ++i) {
    runtime.Frame(1.0f / 60.0f);
    report.Update(*loading);
  }
  report.Finish();
  Engine::Log::Info("gulpora: ran " + std::to_string(Engine::Time::frameCount()) + " frames, " +
                    std::to_string(Engine::Time::time()) + " s of game time");
  // The end of the run is the app quitting, which saves the profile; a refused quit still ends it.
  if (!runtime.RequestQuit()) SaveIO::I().Save(true, false);
  const bool profileSaved = !SaveIO::I().lastSaveFailed();
  if (!profileSaved) Engine::Log::Error("gulpora: the player profile could not be saved");
  const bool prefsSaved = Engine::Prefs::Save();
  Shared::Core::IoC::IoCExtensions::Reset();
  return profileSaved && prefsSaved ? 0 : 1;
}
