/*
 * Creates the persistent host object once and keeps the operation as the mark that it exists, so a
 * repeated call skips the scene work.
 */
#include "Shared/Service/SharedAppsFlyer/SharedAppsFlyerService.h"

#include <string>

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneObject.h"
#include "Shared/Service/SharedAppsFlyer/AppsFlyerObjectScript.h"

namespace Shared::Service::SharedAppsFlyer {

std::shared_ptr<Core::Async::IAsyncOperation<>> SharedAppsFlyerService::Initialize() {
  if (_initOperation) return _initOperation;
  Engine::SceneObject* holder = Engine::SceneObject::Create(std::string(kObjectName));
  Engine::Scene::DontDestroyOnLoad(holder);
  holder->AddComponent<AppsFlyerObjectScript>();
  _initOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // Set while the operation is still pending: it tells that the host object exists, not that the
  // SDK has started.
  _isInitialized = true;
  return _initOperation;
}

}  // namespace Shared::Service::SharedAppsFlyer
