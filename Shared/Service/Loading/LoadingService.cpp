#include "Shared/Service/Loading/LoadingService.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/Handler/MarkerMembers.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Service/Loading/IPreInitHandler.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/LoadingToHomeParams.h"
#include "Shared/Service/Tracking/TrackingScreen.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Service::Loading {

using Core::Handler::Routine::Initializable::IInitializable;
using Core::Handler::Routine::Initializable::IInitializableHandler;
using Core::Handler::Routine::Initializable::InitializableHandler;
using Core::Handler::Routine::Initializable::InitializableHandlerChain;
using Core::Handler::Routine::Initializable::InitializableRegistry;

const std::array<std::string_view, 33>& LoadingService::DefaultServiceOrders() {
  static constexpr std::array<std::string_view, 33> kOrders = {
      "Shared.Service.Audio.AudioService",
      "Shared.Service.SharedAppsFlyer.SharedAppsFlyerService",
      "Shared.Service.SharedAdjust.AdjustService",
      "Shared.Service.GameServices.GameServicesService",
      "Shared.Service.Firebase.MobileFirebaseService",
      "Shared.Service.FirebaseRemoteConfig.MobileFirebaseRemoteConfigService",
      "Shared.Service.AppMetrica.AppMetricaService",
      "Shared.Service.Mmp.MmpService",
      "Shared.Service.GameInterrupt.GameInterruptService",
      "Shared.Service.Session.Android.AndroidSessionService",
      "Shared.Service.Session.DefaultSessionService",
      "Shared.Service.Messaging.FirebaseMessagingService",
      "Shared.Service.Loading.LoadingService",
      "Shared.Service.ParentControl.ParentControlService",
      "Shared.Service.Ump.SharedUmpService",
      "Shared.Service.TrackingAuthorization.IosTrackingAuthorizationService",
      "Shared.Service.Facebook.FacebookService",
      "Shared.Service.Ads.SharedLevelPlay.LevelPlayAdService",
      "Shared.Service.Ads.SharedLevelPlay.Mrec.LevelPlayMrecAdService",
      "Shared.Service.AdQuality.AdQualityService",
      "Shared.Service.Ads.Fake.FakeAdService",
      "Shared.Service.Ads.Fake.FakeBannerAd",
      "Shared.Service.Ads.Fake.FakeInterstitialAd",
      "Shared.Service.Ads.Fake.FakeRewardAd",
      "Shared.Service.Iap.FakeIapService",
      "Shared.Service.Adverty.Adverty5Service",
      "Shared.Service.Adverty.Adverty4Service",
      "Shared.Service.Gadsme.GadsmeService",
      "Shared.Service.AudioMob.AudioMobService",
      "Shared.Service.Odeeo.OdeeoService",
      "Shared.Service.AudioAds.AudioAdsService",
      "Shared.Service.ErrorTracking.ErrorTrackingService",
      "Shared.Service.Audio.AudioMediator",
  };
  return kOrders;
}

const std::map<std::string_view, LoadingService::TaskType>& LoadingService::TaskTypes() {
  static const std::map<std::string_view, TaskType> kTypes = [] {
    const auto& o = DefaultServiceOrders();
    std::map<std::string_view, TaskType> t;
    for (int i : {1, 2, 3, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}) t[o[i]] = TaskType::Free;
    for (int i : {4, 5, 6, 8, 9, 11, 12, 30, 31}) t[o[i]] = TaskType::TimeOut;
    for (int i : {10, 13, 14, 15}) t[o[i]] = TaskType::Hard;
    return t;
  }();
  return kTypes;
}

LoadingService::TaskType LoadingService::TaskTypeOf(std::string_view fullTypeName) {
  const auto& types = TaskTypes();
  auto it = types.find(fullTypeName);
  return it == types.end() ? TaskType::TimeOut : it->second;
}

void LoadingService::Inject(Core::IoC::Resolver& resolver) { _config = resolver.Resolve<Entity::Config::IConfig>(); }

std::shared_ptr<Core::Async::IAsyncOperation<>> LoadingService::Initialize() {
  if (!_isInitialized) {
    _isInitialized = true;
    Tracking::TrackingUtility::Track(Tracking::TrackingScreen::Loading());
  }
  auto done = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  done->Success();
  return done;
}

std::shared_ptr<Core::Async::IAsyncOperation<LoadOperation>> LoadingService::Load() {
  if (_loadOperation) return _loadOperation;
  _loadOperation = std::make_shared<Core::Async::SharedAsyncOperation<LoadOperation>>(LoadOperation{});
  Schedule::SharedRoutineServiceExtensions::StartSharedRoutine(CRStartUp());
  return _loadOperation;
}

void LoadingService::RunHandlers(bool pre) {
  // Each handler is isolated: one that throws is logged and the start-up goes on.
  std::vector<Core::Handler::IHandler<>*> handlers =
      pre ? Core::Handler::MarkerMembers<Core::Handler::IHandler<>, IPreInitHandler>()
          : Core::Handler::MarkerMembers<Core::Handler::IHandler<>, IPostInitHandler>();
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    try {
      handlers[i]->Handle();
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("LoadingService->") + (pre ? "pre" : "post") + "-init handler " +
                         std::to_string(i + 1) + " failed: " + e.what());
    }
  }
}

Engine::Routine LoadingService::CRStartUp() {
  RunHandlers(true);

  std::vector<std::string> orders(DefaultServiceOrders().begin(), DefaultServiceOrders().end());
  std::vector<std::shared_ptr<IInitializableHandler>> handlers;
  const int timeout = _config ? _config->LoadingTaskTimeout() : 5;
  for (IInitializable* service : InitializableRegistry::GetOrderedInitializables(orders)) {
    if (!service) continue;
    std::string_view name = InitializableRegistry::KeyOf(service);
    switch (TaskTypeOf(name)) {
      case TaskType::Free: handlers.push_back(std::make_shared<InitializableHandler>(service, name, 0, true)); break;
      case TaskType::TimeOut: handlers.push_back(std::make_shared<InitializableHandler>(service, name, timeout, false)); break;
      case TaskType::Hard: handlers.push_back(std::make_shared<InitializableHandler>(service, name, 0, false)); break;
    }
  }
  const int count = static_cast<int>(handlers.size());
  auto operation = _loadOperation;
  InitializableHandlerChain chain(
      [this](float total, const Times& times) { OnChainComplete(total, times); },
      [operation, count](int step) {
        operation->Data().LoadingPercent = static_cast<int>(static_cast<float>(step) / static_cast<float>(count) * 100.0f);
      },
      std::move(handlers));
  Engine::Routine run = chain.Handle();
  co_await run;

  RunHandlers(false);
  _loadOperation->Data().LoadState = LoadState::Finished;
  _loadOperation->Success();
  if (_onLoadComplete) _onLoadComplete();
}

void LoadingService::OnChainComplete(float totalSeconds, const Times& times) {
  _totalSeconds = totalSeconds;
  _taskTimes = times;
  Tracking::TrackingUtility::Track(Tracking::TrackingEvent::LoadingToHomeParams(totalSeconds, times));
}

}  // namespace Shared::Service::Loading
