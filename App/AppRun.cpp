#include "App/AppRun.h"

#include <string>
#include <utility>

#include "Content/GameScene.h"
#include "Content/GameTemplates.h"
#include "Content/ProjectLayers.h"
#include "Content/UI/UISceneTemplate.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/DeviceProfile.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Platform/Sdk/Scenario.h"
#include "Scripts/Installer/ProjectBindings.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/IoC/ProjectInstaller.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Shared/Service/Iap/StoreIapService.h"
#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"
#include "Shared/Service/Ump/UmpFlag.h"
#include "UtilityFramework/Device/DeviceManager.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

namespace App {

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

// The process-wide registries, flags and records a run fills; a new process starts without them.
void ForgetProcessState() {
  Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
  Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry::Clear();
  Shared::Service::Firebase::FirebaseFlag::SetIsEnabled(false);
  Shared::Service::Ump::UmpFlag::SetIsUmpReady(false);
  Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
  Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  Content::GameScene::Forget();
  CommonSaveData::NewInstance();
  TutorialSaveData::NewInstance();
  PowerupsSaveData::NewInstance();
  SkinSaveData::NewInstance();
  SaveIO::ResetInstance();
}

}  // namespace

AppRun::AppRun(Options options, std::FILE* report) : _options(std::move(options)), _reportOut(report) {}

AppRun::~AppRun() {
  // Behaviours destroyed with the runtime keep the services they were given, but resolve nothing.
  Shared::Core::IoC::IoCExtensions::Reset();
  _report.reset();
  _load.reset();
  _runtime.reset();
  _container.reset();
  _installer.reset();
  ForgetProcessState();
  _folderLock.reset();
}

std::optional<int> AppRun::Start() {
  if (!_options.dataDir.empty()) Engine::Files::SetDataFolder(_options.dataDir);
  // The data folder belongs to this process for the whole run: a second one on the same folder
  // would read half-written files and lose the other's changes.
  std::string folderError;
  _folderLock = Engine::DataFolderLock::Acquire(folderError);
  if (!_folderLock) {
    std::fprintf(stderr, "gulpora: %s\n", folderError.c_str());
    return 1;
  }
  // No other process writes here now, so every temporary file is a killed run's.
  Engine::Files::RemoveStaleTemporaryFiles();
  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.seed = _options.seed;
  _container = std::make_unique<Shared::Core::IoC::Container>();
  _runtime = std::make_unique<Engine::Runtime>(runtimeOptions);
  // The project's layers and collision matrix come before any scene object.
  Content::ProjectLayers::Setup();
  // The templates the content builds: props, the city map and its diorama, the screens and
  // dialogs, by path and key.
  Content::GameTemplates::Register();
  if (!_options.deviceProfile.empty() && !Engine::DeviceProfile::LoadFile(_options.deviceProfile)) return 2;
  if (!_options.deviceId.empty()) Engine::Device::SetDeviceUniqueIdentifier(_options.deviceId);
  // Start-up order: runtime, device profile, device id, device guards, save manager, Android
  // side, remote configuration, installer, game scene, UI scene, loading. The guards measure the final
  // device facts and lower its settings before the first scene object exists; the installer sets
  // the frame rate again afterwards. The facts they log are the profile's, not this machine's.
  Engine::Log::Info(
      "gulpora: the device facts below come from " +
      (_options.deviceProfile.empty() ? std::string(kDefaultDevice) : "the device profile " + _options.deviceProfile) +
      ", not from this machine");
  DeviceManager::ApplyGuards();
  // The save manager comes up once the device facts are final (the save files are scrambled with
  // the device identifier) and before the installer creates any service, so the profile is
  // loaded before anything reads it. It wakes, and loads, inside this call.
  SaveManager::I();
  if (_options.printProfile) {
    std::printf("%s\n", ProfileLine().c_str());
    return 0;
  }
  Sdk::Android::Bridge::Current().UseDataFolder(Engine::Files::DataFolder());
  if (!_options.remoteConfig.empty()) {
    try {
      Sdk::Firebase::RemoteConfig::DefaultInstance().LoadServerValues(_options.remoteConfig);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "gulpora: %s\n", e.what());
      return 1;
    }
  }
  if (!_options.sdkScenario.empty()) {
    try {
      Sdk::Scenario::LoadFile(_options.sdkScenario);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "gulpora: %s\n", e.what());
      return 1;
    }
  }
  _installer = std::make_unique<Shared::Core::IoC::ProjectInstaller>();
  _installer->InstallBindings(*_container, Game::ProjectBindings());
  // The store is an outside service: the stand-in store's service is a given object.
  _container->BindInstance<Shared::Service::Iap::StoreIapService, Shared::Service::Iap::IIapService>(
      std::make_shared<Shared::Service::Iap::StoreIapService>(),
      std::string(Shared::Service::Iap::StoreIapService::kFullName));
  _container->FinishInstall();
  // The game scene's managers take their dependencies from the container as they wake, and read
  // the profile the save manager loaded.
  Content::GameScene::Build();
  // The UI scene takes its dependencies when it wakes, and the start-up's dialogs need it.
  _uiScene = Content::UISceneTemplate::Create();
  // The start-up sequence, as the loading screen starts it.
  _loading = _container->Resolve<Shared::Service::Loading::LoadingService>();
  _load = _loading->Load();
  _report = std::make_unique<StartUpReport>(_load, _reportOut);
  return std::nullopt;
}

void AppRun::Frame() {
  _runtime->Frame(1.0f / 60.0f);
  ++_framesRun;
  _report->Update(*_loading);
}

bool AppRun::over() const { return _runtime->quitRequested() || (_options.stopAfterLoad && _load->IsComplete()); }

int AppRun::Play() {
  while (_framesRun < _options.frames && !over()) Frame();
  return End();
}

int AppRun::End() {
  if (_exitCode) return *_exitCode;
  _report->Finish(_framesRun);
  Engine::Log::Info("gulpora: ran " + std::to_string(_framesRun) + (_framesRun == 1 ? " frame, " : " frames, ") +
                    std::to_string(Engine::Time::time()) + " s of game time");
  const bool loaded = _load->IsComplete();
  // The end of the run is the app quitting, which saves the profile; a refused quit still ends it.
  if (!_runtime->RequestQuit()) SaveIO::I().Save(true, false);
  const bool profileSaved = !SaveIO::I().lastSaveFailed();
  if (!profileSaved) Engine::Log::Error("gulpora: the player profile could not be saved");
  const bool prefsSaved = Engine::Prefs::Save();
  if (_options.stopAfterLoad && !loaded) Engine::Log::Error("gulpora: --frames ran out before the start-up completed");
  _exitCode = profileSaved && prefsSaved && (loaded || !_options.stopAfterLoad) ? 0 : 1;
  return *_exitCode;
}

}  // namespace App
