/*
 * Runs the app's start-up as one routine and reports it through a single shared operation. Load
 * creates the operation and starts CRStartUp, which runs the pre-init handlers, wraps the
 * registered services in handlers with a waiting rule, awaits their chain, runs the post-init
 * handlers and completes the operation. Meanwhile the chain calls back to update the percentage
 * and to hand over the timings that OnChainComplete keeps and tracks. The service is also an entry
 * in its own order list, where Initialize tracks the loading screen. Inject has to run before Load
 * for the configured time limit to apply.
 */
#include "Shared/Service/Loading/LoadingService.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/Handler/MarkerMembers.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Service/Loading/IPreInitHandler.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/LoadingToHomeParams.h"
#include "Shared/Service/Tracking/TrackingScreen.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Shared/View/Ad/IosScaleFactorPlugin.h"

namespace Shared::Service::Loading {

using Core::Handler::Routine::Initializable::IInitializable;
using Core::Handler::Routine::Initializable::IInitializableHandler;
using Core::Handler::Routine::Initializable::InitializableHandler;
using Core::Handler::Routine::Initializable::InitializableHandlerChain;
using Core::Handler::Routine::Initializable::InitializableRegistry;

// The entries are full type names held as text, so renaming a service type needs the same change
// here and in TaskTypes. The size is part of the return type: with fewer than 33 names the
// remaining elements would silently be empty.
const std::array<std::string_view, 33>& LoadingService::DefaultServiceOrders() {
  // Position matters together with the task type. The Hard entries ParentControlService,
  // SharedUmpService and IosTrackingAuthorizationService stand ahead of Facebook and the ad
  // services, so moving one of them changes what may start before it has finished.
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

// Sets how the start-up waits for a service, by full type name. AudioService, MmpService and
// AudioMediator are in the order list but have no row here, so TaskTypeOf gives them TimeOut.
const std::map<std::string_view, LoadingService::TaskType>& LoadingService::TaskTypes() {
  // 30 rows of the order list, TimeOut ones among them; any other name is a TimeOut task.
  static const std::map<std::string_view, TaskType> kTypes = {
      {"Shared.Service.SharedAppsFlyer.SharedAppsFlyerService", TaskType::Free},
      {"Shared.Service.SharedAdjust.AdjustService", TaskType::Free},
      {"Shared.Service.GameServices.GameServicesService", TaskType::Free},
      {"Shared.Service.Firebase.MobileFirebaseService", TaskType::TimeOut},
      {"Shared.Service.FirebaseRemoteConfig.MobileFirebaseRemoteConfigService", TaskType::TimeOut},
      {"Shared.Service.AppMetrica.AppMetricaService", TaskType::TimeOut},
      {"Shared.Service.GameInterrupt.GameInterruptService", TaskType::TimeOut},
      {"Shared.Service.Session.Android.AndroidSessionService", TaskType::TimeOut},
      {"Shared.Service.Session.DefaultSessionService", TaskType::Hard},
      {"Shared.Service.Messaging.FirebaseMessagingService", TaskType::TimeOut},
      {"Shared.Service.Loading.LoadingService", TaskType::TimeOut},
      {"Shared.Service.ParentControl.ParentControlService", TaskType::Hard},
      {"Shared.Service.Ump.SharedUmpService", TaskType::Hard},
      {"Shared.Service.TrackingAuthorization.IosTrackingAuthorizationService", TaskType::Hard},
      {"Shared.Service.Facebook.FacebookService", TaskType::Free},
      {"Shared.Service.Ads.SharedLevelPlay.LevelPlayAdService", TaskType::Free},
      {"Shared.Service.Ads.SharedLevelPlay.Mrec.LevelPlayMrecAdService", TaskType::Free},
      {"Shared.Service.AdQuality.AdQualityService", TaskType::Free},
      {"Shared.Service.Ads.Fake.FakeAdService", TaskType::Free},
      {"Shared.Service.Ads.Fake.FakeBannerAd", TaskType::Free},
      {"Shared.Service.Ads.Fake.FakeInterstitialAd", TaskType::Free},
      {"Shared.Service.Ads.Fake.FakeRewardAd", TaskType::Free},
      {"Shared.Service.Iap.FakeIapService", TaskType::Free},
      {"Shared.Service.Adverty.Adverty5Service", TaskType::Free},
      {"Shared.Service.Adverty.Adverty4Service", TaskType::Free},
      {"Shared.Service.Gadsme.GadsmeService", TaskType::Free},
      {"Shared.Service.AudioMob.AudioMobService", TaskType::Free},
      {"Shared.Service.Odeeo.OdeeoService", TaskType::Free},
      {"Shared.Service.AudioAds.AudioAdsService", TaskType::TimeOut},
      {"Shared.Service.ErrorTracking.ErrorTrackingService", TaskType::TimeOut},
  };
  return kTypes;
}

// With this default a newly added service cannot hold up the start-up without limit; an open-ended
// wait has to be asked for with a Hard row.
LoadingService::TaskType LoadingService::TaskTypeOf(std::string_view fullTypeName) {
  const auto& types = TaskTypes();
  auto it = types.find(fullTypeName);
  return it == types.end() ? TaskType::TimeOut : it->second;
}

void LoadingService::Inject(Core::IoC::Resolver& resolver) { _config = resolver.Resolve<Entity::Config::IConfig>(); }

// Returns an operation that has already succeeded, so this entry does not hold up the chain that
// runs it. A repeated call gets a new operation but does not track the screen again.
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
  // A repeated call, even after the load has finished, gets the first operation and starts
  // nothing.
  if (_loadOperation) return _loadOperation;
  _loadOperation = std::make_shared<Core::Async::SharedAsyncOperation<LoadOperation>>(LoadOperation{});
  // The operation has to exist by now, because the routine writes its progress into it and
  // completes it.
  Schedule::SharedRoutineServiceExtensions::StartSharedRoutine(CRStartUp());
  return _loadOperation;
}

namespace {
// Handlers are numbered from 1, so index 0 of the first group reads "LoadingService->pre-init
// handler 1 failed".
std::string HandlerFailure(bool pre, std::size_t index) {
  return std::string("LoadingService->") + (pre ? "pre" : "post") + "-init handler " + std::to_string(index + 1) +
         " failed";
}
}  // namespace

void LoadingService::RunHandlers(bool pre) {
  // Each handler is isolated: one that throws is logged and the start-up goes on.
  std::vector<Core::Handler::IHandler<>*> handlers =
      pre ? Core::Handler::MarkerMembers<Core::Handler::IHandler<>, IPreInitHandler>()
          : Core::Handler::MarkerMembers<Core::Handler::IHandler<>, IPostInitHandler>();
  // Handlers run one after another inside this call, and the start-up does not await work that one
  // of them leaves running.
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    try {
      handlers[i]->Handle();
    } catch (const std::exception& e) {
      Engine::Log::Error(HandlerFailure(pre, i) + ": " + e.what());
    } catch (...) {  // whatever a handler throws, the load must complete
      Engine::Log::Error(HandlerFailure(pre, i));
    }
  }
}

Engine::Routine LoadingService::CRStartUp() {
  // Comes before the registry is asked for the services, so what these handlers set up is in place
  // by then.
  RunHandlers(true);

  std::vector<std::string> orders(DefaultServiceOrders().begin(), DefaultServiceOrders().end());
  std::vector<std::shared_ptr<IInitializableHandler>> handlers;
  // Without a configuration the limit is 5. It reaches TimeOut tasks alone: Free and Hard tasks
  // are both given 0, and the last constructor argument tells them apart.
  const int timeout = _config ? _config->LoadingTaskTimeout() : 5;
  for (IInitializable* service : InitializableRegistry::GetOrderedInitializables(orders)) {
    if (!service) continue;
    std::string_view name = InitializableRegistry::KeyOf(service);
    const TaskType type = TaskTypeOf(name);
    // Free: started, not awaited; TimeOut: awaited up to the limit; Hard: awaited to the end.
    auto handler = std::make_shared<InitializableHandler>(service, name, type == TaskType::TimeOut ? timeout : 0,
                                                          type == TaskType::Free);
    // Recorded before the handler is moved into the chain's list, since the move empties this
    // pointer; both lists then share one object.
    _tasks.push_back({handler->GetConfig().Name, type, handler});
    handlers.push_back(std::move(handler));
  }
  // Taken before the list is moved into the chain, after which its size would no longer be the
  // number of tasks.
  const int count = static_cast<int>(handlers.size());
  // The step callback keeps its own reference to the operation, and holders of the operation that
  // Load returned see the percentage change. The result is cut to a whole number: step 10 of 33
  // gives 30.3, stored as 30.
  auto operation = _loadOperation;
  InitializableHandlerChain chain([this](float total, const Times& times) { OnChainComplete(total, times); },
                                  [operation, count](int step) {
                                    operation->Data().LoadingPercent =
                                        static_cast<int>(static_cast<float>(step) / static_cast<float>(count) * 100.0f);
                                  },
                                  std::move(handlers));
  // The chain is a local of this routine, so it stays alive while the routine is suspended on the
  // next line.
  Engine::Routine run = chain.Handle();
  co_await run;

  // Post-init handlers run before the operation completes, so code waiting on Load finds their
  // synchronous work done.
  RunHandlers(false);
  // The state is set before Success, so a listener woken by it already reads Finished. The
  // optional completion callback comes last.
  _loadOperation->Data().LoadState = LoadState::Finished;
  _loadOperation->Success();
  if (_onLoadComplete) _onLoadComplete();
}

void LoadingService::LogIosDeviceInfo() {
  // The plugin is called on an iOS device alone; elsewhere the method returns before touching it.
  if (Engine::Application::platform() != Engine::RuntimePlatform::IPhonePlayer) return;
  using Plugin = View::Ad::IosScaleFactorPlugin;
  // Collected in one object so that the values come out as a single log entry.
  Engine::JsonValue info = Engine::JsonValue::object();
  info["scaleFactor"] = Plugin::GetScaleFactor();
  info["nativeScaleFactor"] = Plugin::GetNativeScaleFactor();
  info["ScreenWidthInPixels"] = Plugin::GetScreenWidthInPixels();
  info["ScreenHeightInPixels"] = Plugin::GetScreenHeightInPixels();
  info["ScreenWidthInPoints"] = Plugin::GetScreenWidthInPoints();
  info["ScreenHeightInPoints"] = Plugin::GetScreenHeightInPoints();
  info["Screen.width"] = Engine::Screen::width();
  info["Screen.height"] = Engine::Screen::height();
  info["Screen.safeArea"] = Engine::Screen::safeArea();
  Engine::Log::Info("iOS Device: " + Engine::Json::Dump(info));
}

// Receives the chain's total and task times, and keeps them in members so that they remain
// readable after the event is sent.
void LoadingService::OnChainComplete(float totalSeconds, const Times& times) {
  _totalSeconds = totalSeconds;
  _taskTimes = times;
  Tracking::TrackingUtility::Track(Tracking::TrackingEvent::LoadingToHomeParams(totalSeconds, times));
}

}  // namespace Shared::Service::Loading
