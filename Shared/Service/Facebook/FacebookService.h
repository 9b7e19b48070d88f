// Initialises the Facebook SDK and reports the app's activation. With no Facebook app id in the
// app configuration the SDK starts with the settings it ships with; otherwise with the app's id
// and client token. A Free start-up task: its operation succeeds once the SDK is up, or fails with
// "IsInitialized=false"; when the SDK was already up, the activation is reported at once and the
// operation stays pending.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Repository/TrackingAuthorization/TrackingAuthorizationRepository.h"
#include "Shared/Service/Facebook/IFacebookService.h"
#include "Shared/Utilities/ISharedLogTag.h"

namespace Shared::Service::Facebook {

class FacebookService final : public IFacebookService,
                              public Core::Handler::Routine::Initializable::IInitializable,
                              public Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Facebook.FacebookService";
  static constexpr std::string_view kLocale = "en_US";

  FacebookService();
  FacebookService(const FacebookService&) = delete;
  FacebookService& operator=(const FacebookService&) = delete;

  void Inject(Core::IoC::Resolver& resolver);

  std::string LogTag() const override;
  // The SDK's own state.
  bool IsInitialized() const override;
  // The first call starts the SDK; every call returns the same operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

 private:
  void OnInitComplete();

  Entity::Config::IConfig* _config = nullptr;
  Repository::TrackingAuthorization::TrackingAuthorizationRepository* _attRepository = nullptr;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
  Engine::Event<int, int>::Subscription _onTrackingAuthorizationChanged;
  // Answers that come after the service is gone find it empty.
  std::shared_ptr<FacebookService*> _self;
};

}  // namespace Shared::Service::Facebook
