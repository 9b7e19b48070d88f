/*
 * Takes the mediation SDK from its settings to a reported start and keeps trying after failures.
 * Initialize applies the settings, subscribes to the start events and calls Init; the SDK's answer
 * then arrives in OnInitSuccess or OnInitFailed. A failure launches TryReInit, which leads back to
 * Init for as long as the service exists. Both outcomes are reported on the one operation
 * Initialize handed out. Inject has to run before Initialize, which reads the fields it fills.
 */
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Engine/Device.h"
#include "Shared/Service/Ads/AdFlag.h"
#include "Shared/Service/Ads/SharedLevelPlay/ILevelPlayPostInitHandler.h"
#include "Shared/Service/Ads/SharedLevelPlay/ILevelPlayPreInitHandler.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayExtensions.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/SharedSymbols.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::Ads::SharedLevelPlay {

using Core::Async::IAsyncOperation;
using Core::Async::SharedAsyncOperation;
using Core::Handler::Routine::ParallelRoutineHandlerChain;
using Schedule::SharedRoutineServiceExtensions;

namespace {
constexpr std::string_view kNotBound = "LevelPlayAdService: no service of this ad format is bound";

// Builds a new operation for each call, failed before the caller receives it, so waiting on an
// unbound format ends at once.
std::shared_ptr<IAsyncOperation<>> NotBound() {
  auto operation = std::make_shared<SharedAsyncOperation<>>();
  operation->Fail(std::string(kNotBound));
  return operation;
}

// The stand-ins below do nothing, are never ready and fail every show at once.
class UnboundBanner final : public IBannerAd {
 public:
  bool IsInitialized() const override { return false; }
  std::shared_ptr<IAsyncOperation<>> Initialize() override { return NotBound(); }
  bool Validate() override { return false; }
  void LoadBanner() override {}
  void DestroyBanner() override {}
};

class UnboundInterstitial final : public IInterstitialAd {
 public:
  bool IsInitialized() const override { return false; }
  std::shared_ptr<IAsyncOperation<>> Initialize() override { return NotBound(); }
  void StartLoadLoop() override {}
  std::shared_ptr<IAsyncOperation<>> Show(const IAdPlacement&) override { return NotBound(); }
  bool IsAdReady() const override { return false; }
};

class UnboundReward final : public IRewardAd {
 public:
  bool IsInitialized() const override { return false; }
  std::shared_ptr<IAsyncOperation<>> Initialize() override { return NotBound(); }
  void StartLoadLoop() override {}
  std::shared_ptr<IAsyncOperation<RewardedAdOperation>> Show(const IAdPlacement& placement) override {
    // The operation is built with the requested placement's name, so even this failure has a
    // result object naming the placement.
    auto operation = std::make_shared<SharedAsyncOperation<RewardedAdOperation>>(
        RewardedAdOperation(placement.Name(), std::nullopt));
    operation->Fail(std::string(kNotBound));
    return operation;
  }
};
}  // namespace

struct UnboundAdFormat {
  UnboundBanner banner;
  UnboundInterstitial interstitial;
  UnboundReward reward;
};

LevelPlayAdService::LevelPlayAdService()
    : _unbound(std::make_unique<UnboundAdFormat>()), _self(std::make_shared<LevelPlayAdService*>(this)) {}

// Defaulted here rather than in the header: destroying the unique_ptr to UnboundAdFormat needs the
// complete type.
LevelPlayAdService::~LevelPlayAdService() = default;

// The resolved pointers are stored raw and never deleted here, so the bound objects must outlive
// their use by this service. Those fetched with TryResolve are optional, and each is checked for
// null before use.
void LevelPlayAdService::Inject(Core::IoC::Resolver& resolver) {
  _config = resolver.Resolve<Entity::Config::IConfig>();
  _usPrivacyStringRepository = resolver.TryResolve<Repository::Ump::UsPrivacyStringRepository>();
  _trackingService = resolver.TryResolve<Tracking::ITrackingService>();
  _rewardAd = resolver.TryResolve<IRewardAd>();
  _interstitialAd = resolver.TryResolve<IInterstitialAd>();
  _bannerAd = resolver.TryResolve<IBannerAd>();
  _parentControlService = resolver.TryResolve<ParentControl::IParentControlService>();
}

IBannerAd& LevelPlayAdService::BannerAd() { return _bannerAd ? *_bannerAd : _unbound->banner; }
IInterstitialAd& LevelPlayAdService::InterstitialAd() {
  return _interstitialAd ? *_interstitialAd : _unbound->interstitial;
}
IRewardAd& LevelPlayAdService::RewardAd() { return _rewardAd ? *_rewardAd : _unbound->reward; }

void LevelPlayAdService::LaunchTestSuite() { Sdk::Ads::IronSource::Agent().launchTestSuite(); }

void LevelPlayAdService::OnAppPause(bool paused) { Sdk::Ads::IronSource::Agent().onApplicationPause(paused); }

const std::map<Entity::ParentControl::Gender, std::string>& LevelPlayAdService::GenderMap() {
  using Entity::ParentControl::Gender;
  static const std::map<Gender, std::string> kMap = {{Gender::Male, "male"}, {Gender::Female, "female"}};
  return kMap;
}

// Examples: 1 failure gives 0 s, 2 give 2 s, 4 give 8 s, and 7 or more give 64 s, because the
// exponent stops at 6.
float LevelPlayAdService::ReInitDelaySeconds(int failuresInARow) {
  if (failuresInARow < 2) return 0.0f;
  return std::ldexp(1.0f, std::min(failuresInARow - 1, 6));
}

std::shared_ptr<IAsyncOperation<>> LevelPlayAdService::Initialize() {
  // The operation doubles as the started mark: it is stored before any other work, so a second
  // call neither subscribes again nor restarts the SDK.
  if (_initOperation) return _initOperation;
  _initOperation = std::make_shared<SharedAsyncOperation<>>();
  _impressionSubscription = Sdk::Ads::IronSourceEvents::onImpressionDataReadyEvent().Scoped(
      [this](const std::optional<Sdk::Ads::IronSourceImpressionData>& impression) {
        OnImpressionDataReadyEvent(impression);
      });

  const std::string usPrivacy = _usPrivacyStringRepository ? _usPrivacyStringRepository->Get() : std::string();
  const std::string doNotSell = LevelPlayExtensions::ToDoNotSellString(usPrivacy);
  Sdk::Ads::IronSourceAgent& agent = Sdk::Ads::IronSource::Agent();
  agent.setUserId(Engine::Device::deviceUniqueIdentifier());
  agent.setConsent(true);
  agent.setMetaData("do_not_sell", doNotSell);
  agent.setMetaData("is_child_directed", "false");
  agent.setAdaptersDebug(SharedSymbols::IsDevelopment);
  agent.setMetaData("Facebook_IS_CacheFlag", "ALL");
  agent.shouldTrackNetworkState(true);
  agent.setManualLoadRewardedVideo(true);
  // The settings and the segment are handed over before Init, so they are in place when the SDK
  // starts.
  agent.setSegment(BuildSegment());

  // Each handler's first step runs inside this call, so Amazon starts before the mediation SDK.
  SharedRoutineServiceExtensions::StartSharedRoutine(PreInitHandler().Handle());
  // Subscribing before Init means that an answer given during the Init call itself is not missed.
  SubscribeInitEvents();
  Init();
  return _initOperation;
}

// The RAM entry is included for every user. Age and gender are added only when the parent control
// step is Granted; otherwise the segment goes out without them.
Sdk::Ads::IronSourceSegment LevelPlayAdService::BuildSegment() const {
  Sdk::Ads::IronSourceSegment segment;
  segment.customs.emplace_back("deviceRAM", std::to_string(Engine::Device::systemMemorySize()));
  if (!_parentControlService || _parentControlService->GetStep() != Entity::ParentControl::Step::Granted)
    return segment;
  const Entity::ParentControl::ParentControlEntity entity = _parentControlService->Get();
  segment.age = entity.Age();
  const auto& genders = GenderMap();
  // A gender missing from GenderMap is skipped rather than sent as some default text.
  if (auto it = genders.find(entity.Gender); it != genders.end()) segment.gender = it->second;
  return segment;
}

// Scoped subscriptions end with the fields that hold them, so the lambdas capturing this are not
// called once the service is destroyed.
void LevelPlayAdService::SubscribeInitEvents() {
  _initSuccessSubscription =
      Sdk::Ads::LevelPlay::OnInitSuccess().Scoped([this](const Sdk::Ads::LevelPlayConfiguration&) { OnInitSuccess(); });
  _initFailedSubscription =
      Sdk::Ads::LevelPlay::OnInitFailed().Scoped([this](const Sdk::Ads::LevelPlayInitError&) { OnInitFailed(); });
}

// Kept apart from Initialize so that a retry repeats just the SDK start, without new subscriptions
// or pre-start steps. A missing config or app key is passed on as an empty text.
void LevelPlayAdService::Init() {
  const std::string appKey = _config ? _config->IronSourceAppKey().value_or("") : std::string();
  Sdk::Ads::LevelPlay::Init(appKey, Engine::Device::deviceUniqueIdentifier());
}

void LevelPlayAdService::OnInitSuccess() {
  // Clearing the count makes a later failure the first in a new row, retried without a delay.
  _failuresInARow = 0;
  // Both flags are raised before the operation succeeds, so code continuing from it already sees
  // the SDK as initialised. The shared flag also ends the wait in the MREC service.
  _isInitialized = true;
  AdFlag::SetIsInitialized(true);
  _initOperation->Success();
  SharedRoutineServiceExtensions::StartSharedRoutine(PostInitHandler().Handle());
}

void LevelPlayAdService::OnInitFailed() {
  _isInitialized = false;
  // Counted before the delay is computed: the first failure passes 1 and gets 0 s, the second
  // passes 2 and gets 2 s.
  ++_failuresInARow;
  _initOperation->Fail("_OnInitFailed");
  SharedRoutineServiceExtensions::StartSharedRoutine(TryReInit(_self, ReInitDelaySeconds(_failuresInARow)));
}

// Static, with its arguments kept in the coroutine frame, so it touches no member while suspended.
// The order is the back-off first, then the wait for the network.
Engine::Routine LevelPlayAdService::TryReInit(std::weak_ptr<LevelPlayAdService*> self, float delaySeconds) {
  if (delaySeconds > 0.0f) {
    Engine::WaitRealtime backOff{delaySeconds};
    co_await backOff;
  }
  Engine::WaitWhile offline{[] { return !Utilities::SharedUtilities::IsInternetReachability(); }};
  co_await offline;
  // The service may have been destroyed during either wait, so the handle is locked only now; an
  // expired one ends the retry quietly.
  if (auto alive = self.lock()) (*alive)->Init();
}

void LevelPlayAdService::OnImpressionDataReadyEvent(
    const std::optional<Sdk::Ads::IronSourceImpressionData>& impression) {
  auto event = LevelPlayExtensions::ToAdRevenueEvent(impression);
  // The event is null when the SDK reports no impression data, and tracking is optional, so either
  // one missing drops the report.
  if (event && _trackingService) _trackingService->Track(*event);
}

// The chain is built on the first call and kept, so later calls return the same object.
ParallelRoutineHandlerChain& LevelPlayAdService::PreInitHandler() {
  if (!_preInitHandler)
    _preInitHandler = std::make_unique<ParallelRoutineHandlerChain>(
        ParallelRoutineHandlerChain::CreateChainFromType<ILevelPlayPreInitHandler>());
  return *_preInitHandler;
}

ParallelRoutineHandlerChain& LevelPlayAdService::PostInitHandler() {
  if (!_postInitHandler)
    _postInitHandler = std::make_unique<ParallelRoutineHandlerChain>(
        ParallelRoutineHandlerChain::CreateChainFromType<ILevelPlayPostInitHandler>());
  return *_postInitHandler;
}

}  // namespace Shared::Service::Ads::SharedLevelPlay
