#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../Tracking/TrackingFixture.h"
#include "Platform/Engine/Device.h"
#include "Platform/Sdk/Ads/StandIn.h"
#include "Platform/Sdk/Aps/StandIn.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Service/Ads/AdFlag.h"
#include "Shared/Service/Ads/AdPlacement.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdService.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayExtensions.h"
#include "Shared/Service/Ads/SharedLevelPlay/PostHandler/LevelPlayPostInitUmpHandler.h"
#include "Shared/Service/Ads/SharedLevelPlay/PreHandler/LevelPlayPreInitApsHandler.h"
#include "Shared/Service/ParentControl/IParentControlService.h"
#include "Shared/Service/Ump/IUmpService.h"
#include "StoredUsPrivacy.h"

namespace {

namespace Ads = Shared::Service::Ads;
namespace LevelPlay = Shared::Service::Ads::SharedLevelPlay;
using LevelPlay::LevelPlayAdService;
using Shared::Entity::ParentControl::Gender;
using Shared::Entity::ParentControl::ParentControlEntity;
using GateStep = Shared::Entity::ParentControl::Step;
using Strings = std::vector<std::string>;

// An operation that has already succeeded when the caller gets it, so nothing that waits on these
// fakes needs a frame to pass.
std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Done() {
  auto done = std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
  done->Success();
  return done;
}

// The age gate's stored step and answers, as a test sets them.
class AgeGate final : public Shared::Service::ParentControl::IParentControlService {
 public:
  static constexpr std::string_view kFullName = "Test.AgeGate";
  GateStep step = GateStep::NotStarted;
  // GetYear, GetAge and GetGender all read from here, so a test that sets the birth year and
  // gender keeps the three consistent.
  ParentControlEntity entity;

  bool IsInitialized() const override { return true; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override { return Done(); }
  ParentControlEntity Get() override { return entity; }
  const std::vector<int>& GetYears() override { return years; }
  // The savers and Sync do nothing, so the answers change only when a test assigns them.
  void SaveYear(int) override {}
  int GetYear() override { return entity.YearOfBirth; }
  int GetAge() override { return entity.Age(); }
  void SetStep(GateStep s) override { step = s; }
  GateStep GetStep() override { return step; }
  // Returns the current step without moving on, so a case stays at the step it was given.
  GateStep EvaluateNextStep() override { return step; }
  void SaveGender(int) override {}
  int GetGender() override { return static_cast<int>(entity.Gender); }
  void Sync() override {}

 private:
  // Stays empty; it is a member because GetYears returns a reference that must outlive the call.
  std::vector<int> years;
};

// Counts the consent syncs.
class Consent final : public Shared::Service::Ump::IUmpService {
 public:
  static constexpr std::string_view kFullName = "Test.Consent";
  // Read after the start succeeds, to show that the post-init handler ran, and ran once.
  int syncs = 0;

  bool IsInitialized() const override { return true; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override { return Done(); }
  void InitUsPrivacyIfNotExisted() override {}
  void Sync() override { ++syncs; }
  bool CanEdit() override { return false; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Edit() override { return Done(); }
  Shared::Entity::Ump::UmpEntity Get() override { return {}; }
  bool IsEnable() override { return true; }
  bool UpdateUsPrivacyValue(bool) override { return false; }
  bool IsTurnOn() override { return false; }
};

// Holds the fakes and the helpers that read the SDK logs. A test calls InstallService before
// service(), since the service is resolved from the container.
class LevelPlayAdServiceTest : public TrackingTest::TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    // The registry and the flag are static and outlive a test. A flag left set by an earlier test
    // would make the later IsInitialized checks pass without a start.
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Ads::AdFlag::ResetForTests();
    // The two literals join into one JSON object. Its values, app-key and aps-app, are the ones
    // the first test expects in the LevelPlay and Amazon start calls.
    resources.Write("Config/Config.json", R"({"is_app_key": {"android": "app-key"}, )"
                                          R"("aps_app_id": {"android": "aps-app"}})");
  }
  void TearDown() override {
    TrackingFixture::TearDown();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Ads::AdFlag::ResetForTests();
  }

  // The service with the US-privacy string, the Amazon start and the consent sync; the age gate
  // only when asked for.
  void InstallService(bool withAgeGate = false) {
    using namespace Shared::Core::IoC;
    // Left unbound, the service has no age gate to ask, which is a case of its own in the segment
    // test.
    if (withAgeGate)
      container->BindInstance<AgeGate, Shared::Service::ParentControl::IParentControlService>(ageGate, "Test.AgeGate");
    container->BindInstance<Consent, Shared::Service::Ump::IUmpService>(consent, "Test.Consent");
    BindingTable t;
    t.Row<LevelPlayAdService, Ads::IAdService, Shared::Core::Handler::Routine::Initializable::IInitializable,
          Shared::Core::LifeCycle::IApplicationPause>(33, {ServiceAttribute()});
    t.Row<Shared::Repository::Ump::UsPrivacyStringRepository, Shared::Core::Repository::IStringRepository>(
        65, {RepositoryAttribute()});
    // This handler makes the Amazon start that the journal shows just before LevelPlay.Init.
    t.Row<LevelPlay::PreHandler::LevelPlayPreInitApsHandler, LevelPlay::ILevelPlayPreInitHandler>(
        141, {ComponentAttribute()});
    // This handler does the consent sync counted after a successful start.
    t.Row<LevelPlay::PostHandler::LevelPlayPostInitUmpHandler, LevelPlay::ILevelPlayPostInitHandler>(
        142, {ComponentAttribute()});
    Install(std::move(t));
  }

  // The tests rely on each resolve giving the same instance: the first one calls Initialize
  // through it twice and expects the same operation back.
  LevelPlayAdService& service() { return *container->Resolve<LevelPlayAdService>(); }
  Sdk::Ads::StandIn& levelPlay() { return Sdk::Ads::StandIn::Current(); }
  Sdk::Ads::IronSourceAgent& agent() { return Sdk::Ads::IronSource::Agent(); }
  // The mediation agent's, the mediation SDK's and Amazon's calls merged in the order they were made.
  Strings SdkJournal() {
    // Pairs each call with its order number. Sorting compares the number first, so calls from
    // three separate logs fall into one sequence; the text would matter only on a tie.
    std::vector<std::pair<std::uint64_t, std::string>> all;
    auto add = [&all](const Sdk::CallLog& log, const std::string& prefix) {
      for (std::size_t i = 0; i < log.calls().size(); ++i) all.emplace_back(log.order()[i], prefix + log.calls()[i]);
    };
    add(agent().callLog(), "IronSource.");
    add(levelPlay().callLog(), "LevelPlay.");
    add(Sdk::Aps::StandIn::Current().callLog(), "Amazon.");
    std::sort(all.begin(), all.end());
    Strings out;
    // Moving the text out is fine because the merged list is dropped right after.
    for (auto& [order, call] : all) out.push_back(std::move(call));
    return out;
  }
  // The first setSegment call in the log, or an empty string when there is none. A test that
  // starts several services must reset the agent first, or it reads the earlier segment.
  std::string Segment() {
    for (const std::string& call : agent().calls())
      if (call.starts_with("setSegment(")) return call;
    return "";
  }
  long InitCalls() {
    return std::count_if(levelPlay().calls().begin(), levelPlay().calls().end(),
                         [](const std::string& c) { return c.starts_with("Init("); });
  }
  // Real seconds from now to the next start call, in frames of 0.05 s (at most 100 s).
  double SecondsToNextInit() {
    // The count is taken before any frame runs, so a start made earlier is not mistaken for the
    // next one. If no start comes, the result is about 100, which an upper bound in the caller
    // catches.
    const long before = InitCalls();
    const double start = runtime().time().realtime;
    while (InitCalls() == before && runtime().time().realtime - start < 100.0) Step(1, 0.05f);
    return runtime().time().realtime - start;
  }
  // Adds quotes without escaping, to match how the logs print string arguments.
  std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

  // Shared with the container's binding, so a change made by a test is what the service sees. It
  // also survives the segment test's swap of containers.
  std::shared_ptr<AgeGate> ageGate = std::make_shared<AgeGate>();
  std::shared_ptr<Consent> consent = std::make_shared<Consent>();
};

// Compares the whole journal, so an extra, missing or moved call fails the test. User id, consent,
// metadata and segment must all precede the Init call.
TEST_F(LevelPlayAdServiceTest, InitializeSetsTheSdkUpInOrderAndStartsAmazonFirstOnlyOnce) {
  InstallService();
  auto& impressions = Sdk::Ads::IronSourceEvents::onImpressionDataReadyEvent();
  // The event is static, so the count of one below means something only if no subscription is left
  // over from before.
  ASSERT_EQ(impressions.Count(), 0u);
  auto operation = service().Initialize();
  const std::string id = Quoted(Engine::Device::deviceUniqueIdentifier());
  const std::string ram = std::to_string(Engine::Device::systemMemorySize());
  const Strings expected = {
      "IronSource.setUserId(" + id + ")",
      "IronSource.setConsent(true)",
      R"(IronSource.setMetaData("do_not_sell", "false"))",
      R"(IronSource.setMetaData("is_child_directed", "false"))",
      "IronSource.setAdaptersDebug(false)",
      R"(IronSource.setMetaData("Facebook_IS_CacheFlag", "ALL"))",
      "IronSource.shouldTrackNetworkState(true)",
      "IronSource.setManualLoadRewardedVideo(true)",
      R"(IronSource.setSegment({"customs":{"deviceRAM":")" + ram + R"("}}))",
      R"(Amazon.Initialize("aps-app"))",
      R"(LevelPlay.Init("app-key", )" + id + ", null)",
  };
  EXPECT_EQ(SdkJournal(), expected);
  EXPECT_EQ(impressions.Count(), 1u);
  // Initialize only issues the start; the result is delivered by the Step further down.
  EXPECT_FALSE(operation->IsComplete());

  // A second call while the first is pending must return the same operation, with no new SDK call
  // and no second impression subscription, which would report revenue twice.
  EXPECT_EQ(service().Initialize(), operation);
  EXPECT_EQ(SdkJournal(), expected);
  EXPECT_EQ(impressions.Count(), 1u);

  Step();
  EXPECT_TRUE(operation->IsComplete() && operation->IsSuccess());
  EXPECT_TRUE(service().IsInitialized());
  EXPECT_TRUE(Ads::AdFlag::IsInitialized());
  EXPECT_EQ(consent->syncs, 1) << "the post-start steps push the consent values";
}

TEST_F(LevelPlayAdServiceTest, DoNotSellFollowsTheStoredUsPrivacyString) {
  InstallService();
  struct Case {
    const char* stored;
    const char* doNotSell;
  };
  // The first two strings differ only in their third character, the opt-out of sale: Y gives true
  // and N gives false. A dash there, as in 1---, also gives false.
  const Case cases[] = {{"1YYN", "true"}, {"1YNN", "false"}, {"", "false"}, {"1---", "false"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    AdsTesting::StoreUsPrivacy(c.stored);
    // Drops the previous case's calls. Three cases expect the same false entry, so a leftover one
    // would satisfy the search below.
    agent().Reset();
    // Each case reads the string afresh, as a new run would.
    LevelPlayAdService fresh;
    // This instance is built outside the container, so its dependencies are injected by hand
    // before it starts. The container's own instance would not do, since a repeated Initialize
    // sets nothing up again.
    fresh.Inject(*container);
    fresh.Initialize();
    const Strings& calls = agent().calls();
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), std::string(R"(setMetaData("do_not_sell", ")") + c.doNotSell + "\")"),
        calls.end());
  }
}

TEST_F(LevelPlayAdServiceTest, TheSegmentCarriesAgeAndGenderOnlyOnceTheAgeGateIsGranted) {
  const std::string ram = R"("customs":{"deviceRAM":")" + std::to_string(Engine::Device::systemMemorySize()) + "\"}";
  // Worked out from the current year so the test does not expire: with a birth year of 2000, the
  // year 2030 gives 30. The segment carries it as a bare number, while the RAM is a quoted string.
  const std::string age = std::to_string(ParentControlEntity::CurrentYear() - 2000);
  struct Case {
    const char* name;
    bool bound;
    GateStep step;
    Gender gender;
    std::string segment;
  };
  // Gender::Other keeps the age but leaves the gender key out. The last two rows hold a full set
  // of answers, so only the step, or the absent gate, can be what hides them.
  const Case cases[] = {
      {"granted female", true, GateStep::Granted, Gender::Female,
       "setSegment({\"age\":" + age + ",\"gender\":\"female\"," + ram + "})"},
      {"granted male", true, GateStep::Granted, Gender::Male,
       "setSegment({\"age\":" + age + ",\"gender\":\"male\"," + ram + "})"},
      {"granted other", true, GateStep::Granted, Gender::Other, "setSegment({\"age\":" + age + "," + ram + "})"},
      {"waiting for a parent", true, GateStep::ParentPermission, Gender::Female, "setSegment({" + ram + "})"},
      {"no age gate", false, GateStep::Granted, Gender::Female, "setSegment({" + ram + "})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A binding made for one case would still be there for the next, so the no-gate row needs a
    // fresh container. InstallService then fills this one.
    container = std::make_unique<Shared::Core::IoC::Container>();
    Shared::Core::IoC::IoCExtensions::Reset();
    ageGate->step = c.step;
    ageGate->entity = {2000, c.gender};
    agent().Reset();
    InstallService(c.bound);
    LevelPlayAdService fresh;
    fresh.Inject(*container);
    fresh.Initialize();
    EXPECT_EQ(Segment(), c.segment);
  }
}

// Initialize comes first because it makes the subscription that turns a raised impression into a
// tracked event.
TEST_F(LevelPlayAdServiceTest, ImpressionsBecomeAdRevenueEvents) {
  InstallService();
  service().Initialize();
  levelPlay().RaiseImpression(std::nullopt);
  EXPECT_TRUE(TrackingTest::SentEvents().empty()) << "an absent impression sends nothing";

  Sdk::Ads::IronSourceImpressionData impression;
  impression.adNetwork = "network";
  impression.instanceName = "instance";
  impression.adUnit = "rewarded_video";
  impression.revenue = 0.25;
  levelPlay().RaiseImpression(impression);
  // An ASSERT, since the lines below index the first event.
  ASSERT_EQ(TrackingTest::SentEvents().size(), 1u);
  EXPECT_EQ(TrackingTest::SentEvents()[0].name, "ad_impression");
  const Engine::JsonValue flat = Engine::Json::Parse(TrackingTest::SentEvents()[0].json).value();
  EXPECT_EQ(flat.at("ad_platform"), "ironSource");
  EXPECT_EQ(flat.at("ad_source"), "network");
  // The reported unit name comes from the network's instance name, not from the mediation unit's
  // name.
  EXPECT_EQ(flat.at("ad_unit_name"), "instance");
  EXPECT_EQ(flat.at("ad_format"), "rewarded_video");
  EXPECT_EQ(flat.at("currency"), "USD");
  EXPECT_EQ(flat.at("value"), 0.25);
}

// Uses no fixture, as the conversion is a static function that needs neither container nor
// service.
TEST(LevelPlayExtensionsTest, AnImpressionCarriesEveryDetailAndDefaultsWhatIsMissing) {
  using LevelPlay::LevelPlayExtensions;
  EXPECT_EQ(LevelPlayExtensions::ToAdRevenueEvent(std::nullopt), nullptr);

  Sdk::Ads::IronSourceImpressionData bare;
  auto plain = LevelPlayExtensions::ToAdRevenueEvent(bare);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Value(), 0.0);
  // A missing conversion value becomes empty text rather than "0", while missing revenue becomes
  // 0.0.
  EXPECT_EQ(plain->ConversionValue(), "");
  EXPECT_EQ(plain->AdPlatform(), "ironSource");
  EXPECT_EQ(plain->Currency(), "USD");

  // Filled by position, so a field added or moved in the struct shifts the values after it. The
  // spellings banner and BANNER tell two neighbouring fields apart: the event's format must come
  // from the lower-case one.
  Sdk::Ads::IronSourceImpressionData full{"auction", "banner",  "BANNER", "unit name", "unit-id",  "DE",
                                          "ab",      "segment", "place",  "network",   "instance", "inst-7",
                                          1.5,       "BID",     "cpm",    42,          "creative"};
  auto e = LevelPlayExtensions::ToAdRevenueEvent(full);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->AdSource(), "network");
  EXPECT_EQ(e->AdUnitName(), "instance");
  EXPECT_EQ(e->AdFormat(), "banner");
  EXPECT_EQ(e->Value(), 1.5);
  EXPECT_EQ(e->Country(), "DE");
  EXPECT_EQ(e->AdUnitId(), "unit-id");
  EXPECT_EQ(e->MediationAdUnitId(), "unit-id");
  EXPECT_EQ(e->MediationAdUnitName(), "unit name");
  EXPECT_EQ(e->Placement(), "place");
  EXPECT_EQ(e->AuctionId(), "auction");
  EXPECT_EQ(e->CreativeId(), "creative");
  EXPECT_EQ(e->Ab(), "ab");
  EXPECT_EQ(e->SegmentName(), "segment");
  EXPECT_EQ(e->InstanceName(), "instance");
  EXPECT_EQ(e->InstanceId(), "inst-7");
  EXPECT_EQ(e->Precision(), "BID");
  EXPECT_EQ(e->EncryptedCpm(), "cpm");
  // The number 42 is carried as text.
  EXPECT_EQ(e->ConversionValue(), "42");
}

// Being offline holds back even the first retry, which would be made at once online.
TEST_F(LevelPlayAdServiceTest, AFailedStartWhileOfflineRetriesOnceWhenTheNetworkIsBack) {
  InstallService();
  levelPlay().script().init.errorCode = 508;
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  auto operation = service().Initialize();
  Step();
  EXPECT_TRUE(operation->IsComplete());
  EXPECT_FALSE(operation->IsSuccess());
  EXPECT_EQ(operation->FailReason(), std::optional<std::string>("_OnInitFailed"));
  EXPECT_FALSE(service().IsInitialized());
  Step(30);
  EXPECT_EQ(InitCalls(), 1) << "nothing while offline";

  // Cleared before the network returns, because the retry goes out on the next frame and takes its
  // outcome from the script.
  levelPlay().script().init.errorCode.reset();
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaCarrierData);
  Step();
  EXPECT_EQ(InitCalls(), 2);
  // Five more frames show that the return of the network causes one retry, not one per frame.
  Step(5);
  EXPECT_EQ(InitCalls(), 2);
  EXPECT_TRUE(operation->IsSuccess()) << "the operation that had failed now reads successful";
  EXPECT_TRUE(service().IsInitialized());
  EXPECT_TRUE(Ads::AdFlag::IsInitialized());
}

// A start that keeps failing online (a bad app key) is retried at once the first time, then only
// after a back-off that doubles up to 64 s of real time; a success ends the run of failures.
TEST_F(LevelPlayAdServiceTest, RepeatedFailuresSpaceTheirRetriesAndASuccessResetsTheCount) {
  struct Case {
    int failures;
    float seconds;
  };
  // From the second failure on, the delay is 2 to the power of failures minus one, capped at 64: 4
  // failures give 8 and 7 give 64. The 1000 row checks that a huge count stays at the cap instead
  // of overflowing.
  for (const Case& c :
       {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{3, 4}, Case{4, 8}, Case{7, 64}, Case{8, 64}, Case{1000, 64}})
    EXPECT_EQ(LevelPlayAdService::ReInitDelaySeconds(c.failures), c.seconds) << c.failures;

  InstallService();
  levelPlay().script().init.errorCode = 1;
  service().Initialize();
  Step();  // the first failure is retried inside its report
  // One start from Initialize and one from the immediate retry.
  EXPECT_EQ(InitCalls(), 2);
  // Each later failure reports a frame after its start, then waits out its back-off.
  for (float backOff : {2.0f, 4.0f, 8.0f}) {
    SCOPED_TRACE(backOff);
    const double seconds = SecondsToNextInit();
    EXPECT_GE(seconds, backOff);
    // The 0.2 s of slack is four frames of 0.05 s. It covers the frame in which the failure is
    // reported and the rounding of the wait to whole frames.
    EXPECT_LT(seconds, backOff + 0.2);
  }
  // The start just made still fails (16 s); the one after it succeeds.
  levelPlay().script().init.errorCode.reset();
  // The scripted outcome is fixed when a start is made, so clearing the error does not save the
  // one already under way. That is the fifth failure, hence 16 s.
  EXPECT_GE(SecondsToNextInit(), 16.0);
  Step();
  EXPECT_TRUE(service().IsInitialized());
  // A later failure report is the first of a new run: retried at once.
  const long before = InitCalls();
  // Raised by hand while the service is running. The retry happens inside the handler, so the
  // count rises with no Step in between.
  Sdk::Ads::LevelPlay::OnInitFailed().Invoke({1, "lost"});
  EXPECT_FALSE(service().IsInitialized());
  EXPECT_EQ(InitCalls(), before + 1);
  EXPECT_TRUE(Ads::AdFlag::IsInitialized()) << "the flag is never cleared";
}

TEST_F(LevelPlayAdServiceTest, PauseTestSuiteAndUnboundFormats) {
  InstallService();
  service().OnAppPause(true);
  service().OnAppPause(false);
  service().LaunchTestSuite();
  // Initialize was never called, so these three calls are the whole log: pause, resume and the
  // test suite are passed on without any set-up.
  EXPECT_EQ(agent().calls(), (Strings{"onApplicationPause(true)", "onApplicationPause(false)", "launchTestSuite()"}));

  // No format service is bound here: each format is one that does nothing and fails its shows.
  EXPECT_FALSE(service().BannerAd().Validate());
  service().BannerAd().LoadBanner();
  service().InterstitialAd().StartLoadLoop();
  service().RewardAd().StartLoadLoop();
  EXPECT_FALSE(service().InterstitialAd().IsAdReady());
  const Ads::AdPlacement placement("game_end");
  auto interstitial = service().InterstitialAd().Show(placement);
  // Show must still return an operation, already completed as failed, so a caller that waits on it
  // is not left hanging.
  ASSERT_NE(interstitial, nullptr);
  EXPECT_TRUE(interstitial->IsComplete() && !interstitial->IsSuccess());
  auto rewarded = service().RewardAd().Show(placement);
  ASSERT_NE(rewarded, nullptr);
  EXPECT_TRUE(rewarded->IsComplete() && !rewarded->IsSuccess());
  // The failed result still names the placement that was asked for and carries no error text to
  // display.
  EXPECT_EQ(rewarded->Data().Placement(), "game_end");
  EXPECT_EQ(rewarded->Data().LocalizedErrorMessage, std::nullopt);
}

}  // namespace
