#include "Shared/Core/IoC/ProjectInstaller.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Scene.h"
#include "Shared/Core/IoC/BindingTable.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Repository/Config/ConfigRepository.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Core::IoC {

namespace {
std::shared_ptr<Entity::Config::Config>& StaticConfig() {
  static std::shared_ptr<Entity::Config::Config> config;
  return config;
}
}  // namespace

Entity::Config::IConfig* ProjectInstaller::Config() { return StaticConfig().get(); }

void ProjectInstaller::InstallBindings(Container& container, const BindingTable& table) {
  _container = &container;
  // 1. Publish the container.
  IoCExtensions::SetInstance(&container);
  // 2. The persistent holder with the app's life cycle.
  Engine::SceneObject* holder = Engine::SceneObject::Create("ProjectContext");
  auto* life = holder->AddComponent<LifeCycle::AppLifeCycle>();
  _holder = holder;
  _appLifeCycle = life;
  // The life cycle calls container objects through raw pointers: when the container goes first,
  // the holder must stop calling them.
  container.OnDisposing([lifeCycle = _appLifeCycle] {
    if (LifeCycle::AppLifeCycle* alive = lifeCycle.Get()) {
      alive->sequenceFrameUpdate().Clear();
      alive->sequenceApplicationPause().Clear();
    }
  });
  Service::Schedule::SharedRoutineServiceExtensions::SetRoutineHost(life);
  Utilities::SharedUtilities::SetSharedHolder(holder);
  Engine::Scene::DontDestroyOnLoad(holder);
  // 3. The configuration, read directly and bound before anything else (no creation hook).
  ::Shared::Repository::Config::ConfigRepository repository;
  StaticConfig() = repository.Get();
  container.BindInstance<Entity::Config::Config, Entity::Config::IConfig>(
      StaticConfig(), std::string(Entity::Config::Config::kFullName));
  // 4. Frame-rate policy.
  Engine::QualitySettings::SetVSyncCount(0);
  Engine::Application::SetTargetFrameRate(StaticConfig()->TargetFrameRate());
  // 5. No signal bus: no class declares a signal.
  // 6-7. Every marked class, in declaration order.
  for (const BindingRow* row : table.Ordered()) {
    if (TryBindType(*row, MarkKind::Component)) continue;
    if (TryBindType(*row, MarkKind::Repository)) continue;
    if (TryBindType(*row, MarkKind::Service)) continue;
    TryDeclareSignal(*row, MarkKind::SignalEvent);
  }
}

bool ProjectInstaller::TryBindType(const BindingRow& row, MarkKind markType) {
  for (const BaseAttribute& mark : row.marks) {
    if (mark.kind() != markType) continue;
    bool eager = row.initializable || !mark.Lazy();
    _container->Add(row.make(*this, eager));
    return true;
  }
  return false;
}

bool ProjectInstaller::TryDeclareSignal(const BindingRow& row, MarkKind markType) {
  // Signal classes would be declared on a signal bus; no class of this system is one, so there
  // is no bus and a match only stops the search.
  if (!row.fullName.ends_with("Signal")) return false;
  for (const BaseAttribute& mark : row.marks)
    if (mark.kind() == markType) return true;
  return false;
}

}  // namespace Shared::Core::IoC
