/*
 * Starts the Facebook SDK and turns its callback into one shared operation. Initialize takes one
 * of three paths: the SDK is already up, it starts without an app id, or it starts with the
 * configured one. The last two end in OnInitComplete, which settles the operation. Inject has to
 * run first for the configuration to be used.
 */
#include "Shared/Service/Facebook/FacebookService.h"

#include <optional>

#include "Platform/Engine/MainThread.h"
#include "Platform/Sdk/Facebook/FB.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Facebook {

using Sdk::Facebook::FB;

// The shared pointer is a lifetime token: the SDK callback holds it weakly and locks it to learn
// whether the service still exists.
FacebookService::FacebookService() : _self(std::make_shared<FacebookService*>(this)) {}

void FacebookService::Inject(Core::IoC::Resolver& resolver) {
  _config = resolver.TryResolve<Entity::Config::IConfig>();
  _attRepository = resolver.TryResolve<Repository::TrackingAuthorization::TrackingAuthorizationRepository>();
}

std::string FacebookService::LogTag() const { return std::string(Utilities::SharedLogTag::Facebook); }

bool FacebookService::IsInitialized() const { return FB::IsInitialized(); }

std::shared_ptr<Core::Async::IAsyncOperation<>> FacebookService::Initialize() {
  if (_initOperation) return _initOperation;
  // Stored before the SDK is started, so the callback finds an operation to settle however early
  // it comes.
  _initOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // The tracking-authorization answer matters to the SDK on iOS only.
  if (_attRepository) _onTrackingAuthorizationChanged = _attRepository->onIntValueUpdated().Scoped([](int, int) {});
  if (FB::IsInitialized()) {
    SHARED_LOG_INFO(this, "IsInitialized", true);
    FB::ActivateApp();
    return _initOperation;
  }
  // The answer is taken onto the main thread, where the operation lives.
  auto onInitComplete = [self = std::weak_ptr(_self)] {
    Engine::MainThread::RunOrPost([self] {
      // Locked here, on the main thread, and not when the SDK calls back, so a service destroyed
      // while the call is queued is skipped.
      if (auto alive = self.lock()) (*alive)->OnInitComplete();
    });
  };
  // A missing configuration and a missing id both become the empty string and share the path
  // without parameters.
  const std::string appId = _config ? _config->FacebookId().value_or("") : "";
  if (appId.empty()) {
    SHARED_LOG_INFO(this, "FacebookId", "");
    FB::Init(onInitComplete);
    return _initOperation;
  }
  Sdk::Facebook::InitParams params;
  params.appId = appId;
  // The configuration cannot be null here: a null one gives an empty id, which has already
  // returned.
  params.clientToken = _config->FacebookClientToken();
  params.cookie = true;
  params.logging = true;
  params.status = true;
  params.xfbml = false;
  params.frictionlessRequests = true;
  params.authResponse = std::nullopt;
  params.javascriptSDKLocale = std::string(kLocale);
  FB::Init(params, nullptr, onInitComplete);
  return _initOperation;
}

void FacebookService::OnInitComplete() {
  // The callback carries no result, so the SDK's own state tells success from failure.
  if (!FB::IsInitialized()) {
    SHARED_LOG_WARNING(this, "IsInitialized", false);
    _initOperation->Fail("IsInitialized=false");
    return;
  }
  FB::ActivateApp();
  _initOperation->Success();
}

}  // namespace Shared::Service::Facebook
