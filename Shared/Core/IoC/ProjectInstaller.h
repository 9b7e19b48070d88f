// The composition root's installer: publishes the container, creates the persistent holder with
// the app's life cycle, binds the app configuration first, sets the frame-rate policy, then binds
// every marked class of the binding table. Its creation hook hands each new container object to
// the registries it qualifies for.
#pragma once

#include <string>
#include <type_traits>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/SceneObject.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/Marks.h"
#include "Shared/Core/LifeCycle/AppLifeCycle.h"
#include "Shared/Core/Repository/RemoteConfig/IFirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::IoC {

class BindingTable;
struct BindingRow;

class ProjectInstaller : public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.IoC.ProjectInstaller";

  // The configuration read at start-up; everyone else resolves IConfig from the container.
  static Entity::Config::IConfig* Config();

  // Runs the installation steps over `container` (which must outlive this installer's use).
  void InstallBindings(Container& container, const BindingTable& table);
  // True when the row's class declares a mark of that kind (and is then bound).
  bool TryBindType(const BindingRow& row, MarkKind markType);
  // True when the row's class is a signal; no class of this system is one.
  bool TryDeclareSignal(const BindingRow& row, MarkKind markType);

  // The creation hook, run with every object the container creates for a marked class.
  template <class Impl>
  void OnInstantiated(Impl* obj);

  Engine::SceneObject* holder() const { return _holder.Get(); }
  LifeCycle::AppLifeCycle* appLifeCycle() const { return _appLifeCycle.Get(); }

 private:
  Container* _container = nullptr;
  Engine::Ref<Engine::SceneObject> _holder;
  Engine::Ref<LifeCycle::AppLifeCycle> _appLifeCycle;
};

template <class Impl>
void ProjectInstaller::OnInstantiated(Impl* obj) {
  LifeCycle::AppLifeCycle* life = _appLifeCycle.Get();
  if constexpr (std::is_base_of_v<LifeCycle::IFrameUpdate, Impl>)
    if (life) life->sequenceFrameUpdate().Add(obj, Impl::kFullName);
  if constexpr (std::is_base_of_v<LifeCycle::IApplicationPause, Impl>)
    if (life) life->sequenceApplicationPause().Add(obj, Impl::kFullName);
  if constexpr (std::is_base_of_v<Handler::Routine::Initializable::IInitializable, Impl>)
    Handler::Routine::Initializable::InitializableRegistry::Register(std::string(Impl::kFullName), obj);
  if constexpr (std::is_base_of_v<Service::Tracking::ITrackingService, Impl>)
    Service::Tracking::TrackingUtility::SetTrackingService(obj);
  if constexpr (std::is_base_of_v<Repository::RemoteConfig::IFirebaseRemoteConfigRepository, Impl>)
    Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry::Register(obj);
}

}  // namespace Shared::Core::IoC
