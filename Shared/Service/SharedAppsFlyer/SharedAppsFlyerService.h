// Starts AppsFlyer: puts the persistent "AppsFlyerObject" with its AppsFlyerObjectScript in the
// scene, which initialises the SDK on its first frame and lets it start measuring once the
// consent flow has ended. A Free start-up task: its operation is never completed, as nothing
// waits for it.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Service/SharedAppsFlyer/IAppsFlyerService.h"

namespace Shared::Service::SharedAppsFlyer {

class SharedAppsFlyerService final : public IAppsFlyerService,
                                     public Core::Handler::Routine::Initializable::IInitializable {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.SharedAppsFlyer.SharedAppsFlyerService";
  static constexpr std::string_view kObjectName = "AppsFlyerObject";

  bool IsInitialized() const override { return _isInitialized; }
  // The first call creates the host object; every call returns the same pending operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

 private:
  bool _isInitialized = false;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
};

}  // namespace Shared::Service::SharedAppsFlyer
