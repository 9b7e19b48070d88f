// Starts the ad-quality SDK once at start-up with the device id and the mediation app key; test
// mode and verbose logging in a development build. A failed start stays failed for the run (ads
// work without it); there is no retry.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Sdk/AdQuality/AdQuality.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Service/AdQuality/IAdQualityService.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::AdQuality {

class AdQualityService final : public IAdQualityService,
                               public virtual Core::Handler::Routine::Initializable::IInitializable,
                               public Sdk::AdQuality::IAdQualityInitCallback,
                               public Utilities::ISharedUtility,
                               public Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.AdQuality.AdQualityService";

  void Inject(Core::IoC::Resolver& resolver) { _config = resolver.Resolve<Entity::Config::IConfig>(); }

  bool IsInitialized() const override { return _isInitialized; }
  // The first call starts the SDK; every call returns the same operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  void adQualitySdkInitSuccess() override;
  // Fails the start with the error's name + " - " + the message.
  void adQualitySdkInitFailed(Sdk::AdQuality::AdQualityInitError error, const std::string& errorMessage) override;
  std::string LogTag() const override { return "[AdQuality,LevelPlay]"; }

  // VERBOSE in a development build, DEBUG otherwise.
  static Sdk::AdQuality::AdQualityLogLevel LogLevelFor(bool development);

 private:
  Entity::Config::IConfig* _config = nullptr;
  bool _isInitialized = false;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
};

}  // namespace Shared::Service::AdQuality
