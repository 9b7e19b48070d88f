// One run of the app, as main() drives it and as the app's tests drive it in-process: Start sets
// everything up in the app's order and starts loading; Frame steps one frame of 1/60 s; Play runs
// frames until --frames runs out or the run is over; End quits, saves and gives the exit code.
// What a run sets up process-wide goes with it, so a later run in the same process starts as a
// new process would.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>

#include "App/Options.h"
#include "App/StartUpReport.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Files.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/ProjectInstaller.h"
#include "Shared/Core/View/UIScene.h"
#include "Shared/Service/Loading/LoadingService.h"

namespace App {

class AppRun {
 public:
  // The start-up report goes to `report` (none: nowhere).
  explicit AppRun(Options options, std::FILE* report = stdout);
  ~AppRun();
  AppRun(const AppRun&) = delete;
  AppRun& operator=(const AppRun&) = delete;

  // Everything up to the start of loading. An exit code when the run ends here: a problem with
  // the data folder or an input file, or the printed profile.
  std::optional<int> Start();
  // One frame of 1/60 s, and the report's update.
  void Frame();
  // The player quit, or the load completed under --stop-after-load.
  bool over() const;
  // Frames until --frames runs out or the run is over; then End().
  int Play();
  // The end of the run: the app's quit request, which saves the profile (a refused quit saves
  // it too), then the stored preferences. 0, or 1 when something could not be saved, or when
  // --stop-after-load was asked and the load had not completed.
  int End();

  Engine::Runtime& runtime() { return *_runtime; }
  Shared::Core::IoC::Container& container() { return *_container; }
  Shared::Service::Loading::LoadingService& loading() { return *_loading; }
  const std::shared_ptr<Shared::Core::Async::IAsyncOperation<Shared::Service::Loading::LoadOperation>>& load() const {
    return _load;
  }
  // None once something destroyed it.
  Shared::Core::View::UIScene* uiScene() const { return _uiScene.Get(); }

 private:
  Options _options;
  std::FILE* _reportOut;
  std::unique_ptr<Engine::DataFolderLock> _folderLock;
  // The installer's creation hook runs whenever the container creates a lazy object, so the
  // installer outlives the container; the container outlives the runtime, so behaviours that are
  // destroyed at the end still reach their services.
  std::unique_ptr<Shared::Core::IoC::ProjectInstaller> _installer;
  std::unique_ptr<Shared::Core::IoC::Container> _container;
  std::unique_ptr<Engine::Runtime> _runtime;
  Shared::Service::Loading::LoadingService* _loading = nullptr;
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<Shared::Service::Loading::LoadOperation>> _load;
  std::unique_ptr<StartUpReport> _report;
  Engine::Ref<Shared::Core::View::UIScene> _uiScene;
  int _framesRun = 0;
  std::optional<int> _exitCode;
};

}  // namespace App
