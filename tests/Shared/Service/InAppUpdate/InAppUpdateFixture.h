// The in-app update over a project container: the service, its precondition, the remote switch,
// the stored check record and the session record at their ranks, with the repository settings of
// the app's resources (the switch's built-in default set by each test). The store's stand-in
// offers no update until a test scripts one; the app's version code is 10.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Time.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Platform/Sdk/Play/AppUpdateStandIn.h"
#include "Shared/Core/IoC/BindingTable.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/IoC/ProjectInstaller.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Repository/InAppUpdate/InAppUpdateConfigRepository.h"
#include "Shared/Repository/InAppUpdate/InAppUpdateRepository.h"
#include "Shared/Repository/Session/SessionRepository.h"
#include "Shared/Service/InAppUpdate/GooglePlayInAppUpdateService.h"
#include "Shared/Service/InAppUpdate/Validation/InAppUpdateSessionInAppUpdateValidator.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace InAppUpdateTesting {

namespace InAppUpdate = Shared::Service::InAppUpdate;
using InAppUpdate::UpdateState;
using Operation = std::shared_ptr<Shared::Core::Async::IAsyncOperation<InAppUpdate::UpdateProcess>>;

class InAppUpdateFixture : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    Shared::Core::IoC::IoCExtensions::Reset();
    resources.Write("Config/Config.json", "{}");
    WriteRepositoryConfigurations("{}");
    Configure(R"({"Unlocked":true,"MinVersionCode":0})");
    Sdk::Android::Bridge::Current().facts().versionCode = 10;

    Install();
    SetSession(1);
  }
  // The table of the in-app update's classes at their ranks, in a new container: as after an app
  // restart when called again.
  void Install() {
    using namespace Shared::Core::IoC;
    namespace Repos = Shared::Repository;
    container = std::make_unique<Container>();
    IoCExtensions::Reset();
    BindingTable t;
    t.Row<InAppUpdate::GooglePlayInAppUpdateService, InAppUpdate::IInAppUpdateService>(20, {ServiceAttribute()});
    t.Row<Repos::Session::SessionRepository>(75, {RepositoryAttribute()});
    t.Row<Repos::InAppUpdate::InAppUpdateConfigRepository>(83, {RepositoryAttribute()});
    t.Row<Repos::InAppUpdate::InAppUpdateRepository>(84, {RepositoryAttribute()});
    t.Row<InAppUpdate::Validation::InAppUpdateSessionInAppUpdateValidator,
          InAppUpdate::Validation::IInAppUpdateValidator, Shared::Core::Validator::IValidator<>>(
        139, {ComponentAttribute()});
    installer = std::make_unique<ProjectInstaller>();
    installer->InstallBindings(*container, t);
    container->FinishInstall();
  }
  void TearDown() override {
    container.reset();
    Shared::Core::IoC::IoCExtensions::Reset();
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

 public:
  // The remote switch's built-in default, read on every request.
  void Configure(const std::string& configJson) {
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    Engine::JsonValue{{"Shared.Repository.InAppUpdate.InAppUpdateConfigRepository",
                                       {{"name", "in_app_update_config"}, {"default_value", configJson}}}}
                        .dump());
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }
  // The stored records' settings; `checkDefault` is the check record's default, fixed when the
  // repository is created.
  void WriteRepositoryConfigurations(const std::string& checkDefault) {
    resources.Write("Repository/RepositoryConfigurations.json",
                    Engine::JsonValue{{"Shared.Repository.Session.SessionRepository",
                                       {{"name", "session"}, {"default_value", "null"}}},
                                      {"Shared.Repository.InAppUpdate.InAppUpdateRepository",
                                       {{"name", "in_app_update"}, {"default_value", checkDefault}}}}
                        .dump());
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }
  void SetSession(std::int64_t id) {
    Shared::Entity::Session::SessionEntity session;
    session.SessionId = id;
    container->Resolve<Shared::Repository::Session::SessionRepository>()->Save(session);
  }
  std::optional<std::int64_t> CheckedSession() {
    auto* repository = container->Resolve<Shared::Repository::InAppUpdate::InAppUpdateRepository>();
    if (!repository->IsExisted()) return std::nullopt;
    auto entity = repository->Get();
    return entity ? std::optional(entity->SessionId) : std::nullopt;
  }

  InAppUpdate::IInAppUpdateService& service() { return *container->Resolve<InAppUpdate::IInAppUpdateService>(); }
  Sdk::Play::AppUpdateScript& play() { return Sdk::Play::AppUpdateStandIn::Current().script(); }
  const std::vector<std::string>& playCalls() { return Sdk::Play::AppUpdateStandIn::Current().calls(); }
  int InfoRequests() {
    int n = 0;
    for (const std::string& call : playCalls()) n += call == "GetAppUpdateInfo()";
    return n;
  }

  // The store offers an update.
  void Offer() { play().info.UpdateAvailability = Sdk::Play::UpdateAvailability::UpdateAvailable; }
  // A download or install begun in an earlier run, at `status`.
  void Resumed(Sdk::Play::AppUpdateStatus status, std::int64_t downloaded = 0, std::int64_t total = 0) {
    play().info.UpdateAvailability = Sdk::Play::UpdateAvailability::DeveloperTriggeredUpdateInProgress;
    play().info.AppUpdateStatus = status;
    play().info.BytesDownloaded = downloaded;
    play().info.TotalBytesToDownload = total;
  }

  // Frames of 0.25 s (exact in binary) for `seconds`, or until the operation completes.
  void Run(const Operation& op, float seconds) {
    for (float t = 0; t < seconds && !op->IsComplete(); t += kDt) Step(1, kDt);
  }

  static constexpr float kDt = 0.25f;
  TestSupport::TempDataDir data;
  TestSupport::TempResources resources;
  std::unique_ptr<Shared::Core::IoC::Container> container;
  std::unique_ptr<Shared::Core::IoC::ProjectInstaller> installer;
};

}  // namespace InAppUpdateTesting
