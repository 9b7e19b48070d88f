// gulpora: the game, headless. Boots the app and plays it frame by frame.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "App/Options.h"
#include "App/StartUpReport.h"
#include "Content/GameTemplates.h"
#include "Content/ProjectLayers.h"
#include "Content/Skins/SkinCatalogue.h"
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
  const App::CommandLine commandLine = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!commandLine.run) {
    std::fputs(commandLine.message.c_str(), commandLine.exitCode == 0 ? stdout : stderr);
    return commandLine.exitCode;
  }
  const App::Options& options = commandLine.options;

  Engine::Log::SetConsoleOutput(true);
  // Only the profile line goes to standard output; errors still reach standard error.
  if (options.printProfile) Engine::Log::SetConsoleLevel(Engine::LogType::Error);
  if (!options.dataDir.empty()) Engine::Files::SetDataFolder(options.dataDir);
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
  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.seed = options.seed;
  // The container outlives the runtime, so behaviours that are destroyed at the end still reach
  // their services.
  Shared::Core::IoC::Container container;
  Engine::Runtime runtime(runtimeOptions);
  // The project's layers and collision matrix come before any scene object.
  Content::ProjectLayers::Setup();
  // The templates the content builds: props, the city map and its diorama, by path and key.
  Content::GameTemplates::Register();
  if (!options.deviceProfile.empty() && !Engine::DeviceProfile::LoadFile(options.deviceProfile)) return 2;
  if (!options.deviceId.empty()) Engine::Device::SetDeviceUniqueIdentifier(options.deviceId);
  // Start-up order: runtime, device profile, device id, device guards, save manager, Android
  // side, remote configuration, installer, skin manager, frames. The guards measure the final
  // device facts and lower its settings before the first scene object exists; the installer sets
  // the frame rate again afterwards. The facts they log are the profile's, not this machine's.
  Engine::Log::Info("gulpora: the device facts below come from " +
                    (options.deviceProfile.empty() ? std::string(App::kDefaultDevice)
                                                   : "the device profile " + options.deviceProfile) +
                    ", not from this machine");
  DeviceManager::ApplyGuards();
  // The save manager comes up once the device facts are final (the save files are scrambled with
  // the device identifier) and before the installer creates any service, so the profile is
  // loaded before anything reads it. It wakes, and loads, inside this call.
  SaveManager::I();
  if (options.printProfile) {
    std::printf("%s\n", ProfileLine().c_str());
    return 0;
  }
  Sdk::Android::Bridge::Current().UseDataFolder(Engine::Files::DataFolder());
  if (!options.remoteConfig.empty()) {
    try {
      Sdk::Firebase::RemoteConfig::DefaultInstance().LoadServerValues(options.remoteConfig);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "gulpora: %s\n", e.what());
      return 1;
    }
  }
  if (!options.sdkScenario.empty()) {
    try {
      Sdk::Scenario::LoadFile(options.sdkScenario);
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
  // The skin manager takes its dependencies from the container as it wakes, and reads the profile
  // the save manager loaded.
  Content::SkinCatalogue::CreateSkinManager();
  // The start-up sequence, as the loading screen starts it.
  auto* loading = container.Resolve<Shared::Service::Loading::LoadingService>();
  App::StartUpReport report(loading->Load());
  for (int i = 0; i < options.frames && !runtime.quitRequested(); ++i) {
    runtime.Frame(1.0f / 60.0f);
    report.Update(*loading);
  }
  const int framesRun = Engine::Time::frameCount();
  report.Finish(framesRun);
  Engine::Log::Info("gulpora: ran " + std::to_string(framesRun) + (framesRun == 1 ? " frame, " : " frames, ") +
                    std::to_string(Engine::Time::time()) + " s of game time");
  // The end of the run is the app quitting, which saves the profile; a refused quit still ends it.
  if (!runtime.RequestQuit()) SaveIO::I().Save(true, false);
  const bool profileSaved = !SaveIO::I().lastSaveFailed();
  if (!profileSaved) Engine::Log::Error("gulpora: the player profile could not be saved");
  const bool prefsSaved = Engine::Prefs::Save();
  Shared::Core::IoC::IoCExtensions::Reset();
  return profileSaved && prefsSaved ? 0 : 1;
}
