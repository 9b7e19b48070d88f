#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../../../Tracking/TrackingFixture.h"
#include "../FormatTestSupport.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Time.h"
#include "Platform/Sdk/Ads/StandIn.h"
#include "Platform/Sdk/Aps/StandIn.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Repository/Ads/AdsBreakConfigRepository.h"
#include "Shared/Repository/Ads/InterstitialAdRepository.h"
#include "Shared/Repository/Ads/MultipleInterstitialAdsConfigRepository.h"
#include "Shared/Service/Ads/AdEvents.h"
#include "Shared/Service/Ads/AdFlag.h"
#include "Shared/Service/Ads/AdPlacement.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsStaticFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsVideoFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/LevelPlayInterstitialAdService.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/LevelPlayInterstitialExtensions.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdService.h"
#include "Shared/Service/Ads/Validator/IInterstitialShowValidator.h"
#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"

namespace {

namespace Ads = Shared::Service::Ads;
namespace FS = Shared::Service::Ads::SharedLevelPlay::FS;
using Ads::AdPlacement;
using FS::LevelPlayInterstitialAdService;
using FS::LevelPlayInterstitialAdWrapper;
using FS::LifeCycleState;
using Shared::Entity::Ads::InterstitialAdEntity;
using Shared::Repository::Ads::InterstitialAdRepository;
using Shared::Service::NotificationCenter::SharedNotificationCenter;
using Strings = std::vector<std::string>;
using ShowOp = std::shared_ptr<Shared::Core::Async::IAsyncOperation<>>;

// A show rule of the game: answers as told and counts how often it was asked, as the spacing rule
// counts the shows it lets through.
class CountingRule final : public Ads::Validator::IPlacementValidator,
                           public Ads::Validator::IInterstitialShowValidator {
 public:
  static constexpr std::string_view kFullName = "Test.CountingRule";
  // Records the question before answering, so a refusal counts as well as a permission. Tests
  // compare the recorded list to prove when the rule was skipped altogether.
  bool Validate(const std::string& placement) override {
    asked.push_back(placement);
    return allow;
  }
  bool allow = true;
  Strings asked;
};

// One row of the remote unit list. An empty slot string is still written out as an empty value,
// while a missing placement name leaves its key out of the JSON.
struct UnitEntry {
  std::string id;
  std::string staticSlot;
  std::string videoSlot;
  std::optional<std::string> placementName;
};

// The length of one frame in seconds. Timing checks allow one such frame of lateness because a
// condition is only looked at between steps: a 1.25 s pause may be seen anywhere from 1.25 up to
// 1.30.
constexpr float kDt = 0.05f;
// The app configuration's fake-loading time.
constexpr double kFakeLoading = 1.25;

// Holds what every test here shares: the fake facade, the recorders and the stepping helpers. The
// recorders capture this fixture, so they must be detached in TearDown before it is destroyed.
class InterstitialFixture : public TrackingTest::TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    // The registry and the ad flag are static, so they are cleared here and again in TearDown;
    // otherwise one test would see what another registered or set.
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Ads::AdFlag::ResetForTests();
    // The baseline has a single unit, config-unit, and no bid slots. The 1.25 here must stay equal
    // to kFakeLoading, which the timing tests compare against.
    resources.Write("Config/Config.json", R"({"is_interstitial_id": {"android": "config-unit"}, )"
                                          R"("interstitial_fake_loading_time": {"android": "1.25"}})");
    resources.Write("Repository/RepositoryConfigurations.json",
                    R"({"Shared.Repository.Ads.InterstitialAdRepository": )"
                    R"({"name": "interstitial_ad", "default_value": "null"}})");
    // No remote list and a null ad-break record, so a test that writes nothing more runs on the
    // app configuration alone.
    WriteRemote(std::nullopt, "null");
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaLocalAreaNetwork);
    for (const char* id : {"interstitial_started", "interstitial_completed"})
      SharedNotificationCenter::Register(id, _recorder);
    // Builds a listener that logs its name and the hundredths of a second since MarkTime, for
    // example "show_started 125". The name is held as a bare pointer, which works because string
    // literals live as long as the program.
    auto record = [this](const char* name) {
      return [this, name] { heard.push_back(std::string(name) + " " + Elapsed()); };
    };
    // The order matters: TearDown unsubscribes by position, so token 0 belongs to the fake-loading
    // start, 1 to the show start, 2 to the fake-loading end and 3 to the show end.
    _tokens = {Ads::AdEvents::OnInterstitialAdFakeLoadingStartedEvent().Subscribe(record("fake_loading_started")),
               Ads::AdEvents::OnInterstitialShowStartedEvent().Subscribe(record("show_started")),
               Ads::AdEvents::OnInterstitialAdFakeLoadingCompletedEvent().Subscribe(record("fake_loading_completed")),
               Ads::AdEvents::OnInterstitialShowCompletedEvent().Subscribe(record("show_completed"))};
  }
  void TearDown() override {
    for (const char* id : {"interstitial_started", "interstitial_completed"})
      SharedNotificationCenter::Unregister(id, _recorder);
    Ads::AdEvents::OnInterstitialAdFakeLoadingStartedEvent().Unsubscribe(_tokens[0]);
    Ads::AdEvents::OnInterstitialShowStartedEvent().Unsubscribe(_tokens[1]);
    Ads::AdEvents::OnInterstitialAdFakeLoadingCompletedEvent().Unsubscribe(_tokens[2]);
    Ads::AdEvents::OnInterstitialShowCompletedEvent().Unsubscribe(_tokens[3]);
    // The editor flag is global to the engine, and a test that stops on a failed assertion may
    // have left it on, in which case later shows would be refused.
    Engine::Application::SetIsEditor(false);
    TrackingFixture::TearDown();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Ads::AdFlag::ResetForTests();
  }

  // The remote unit list when `units` is given, else none (the app configuration's unit), and the
  // remote ad-break record's text.
  void WriteRemote(const std::optional<std::vector<UnitEntry>>& units, const std::string& adsBreak,
                   bool unlocked = true) {
    std::string list;
    // An absent list and an empty one both skip this loop; they are told apart further down, where
    // the value is composed.
    for (const UnitEntry& u : units.value_or(std::vector<UnitEntry>{})) {
      if (!list.empty()) list += ",";
      // The quotes carry backslashes because this JSON is itself the text of a JSON string, the
      // default_value below. One unit becomes {\"id\":\"a\",...} in the file and plain JSON once
      // the outer string has been parsed.
      list += R"({\"id\":\")" + u.id + R"(\",\"aps_id_static\":\")" + u.staticSlot + R"(\",\"aps_id_video\":\")" +
              u.videoSlot + R"(\")";
      if (u.placementName) list += R"(,\"placement_name\":\")" + *u.placementName + R"(\")";
      list += "}";
    }
    // No list gives the text null, which makes the service fall back to the app configuration. An
    // empty but unlocked list gives "ad_units":[] and leaves the service with no units at all.
    const std::string value =
        units ? R"({\"unlocked\":)" + std::string(unlocked ? "true" : "false") + R"(,\"ad_units\":[)" + list + "]}"
              : std::string("null");
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    R"({"Shared.Repository.Ads.MultipleInterstitialAdsConfigRepository": )"
                    R"({"name": "multiple_interstitial_ads_config", "default_value": ")" +
                        value +
                        R"("}, "Shared.Repository.Ads.AdsBreakConfigRepository": )"
                        R"({"name": "ads_break_config", "default_value": ")" +
                        adsBreak + R"("}})");
    // Runs after the file has been rewritten, so a test can call this function again with other
    // values, as several do after SetUp has already written the defaults.
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  // The service over the fake facade (or the real one), with the game's rule and the two bid
  // fetchers; initialised unless told otherwise.
  void InstallService(bool realFacade = false, bool initialize = true) {
    using namespace Shared::Core::IoC;
    using IInitializable = Shared::Core::Handler::Routine::Initializable::IInitializable;
    using Shared::Entity::Ads::ApsInterstitialConfig;
    using Step = Shared::Core::Handler::Async::IAsyncHandler<ApsInterstitialConfig>;
    BindingTable t;
    // The fake facade is bound as an existing instance, so a test can flip its started flag and
    // read its counter through the facade member while the service uses the same object.
    if (realFacade)
      t.Row<Shared::Service::Ads::SharedLevelPlay::LevelPlayAdService, Ads::IAdService, IInitializable>(
          33, {ServiceAttribute()});
    else
      container->BindInstance<AdsTesting::StartedAdService, Ads::IAdService>(facade, "Test.StartedAdService");
    // One service is bound under several interfaces, so the frame updates, the pause messages and
    // the ad calls all reach the same object.
    t.Row<LevelPlayInterstitialAdService, Ads::IInterstitialAd, IInitializable, Shared::Core::LifeCycle::IFrameUpdate,
          Shared::Core::LifeCycle::IApplicationPause>(36, {ServiceAttribute(!initialize)});
    t.Row<InterstitialAdRepository>(103, {RepositoryAttribute()});
    t.Row<Shared::Repository::Ads::AdsBreakConfigRepository>(106, {RepositoryAttribute()});
    t.Row<Shared::Repository::Ads::MultipleInterstitialAdsConfigRepository>(107, {RepositoryAttribute()});
    t.Row<CountingRule, Ads::Validator::IPlacementValidator, Ads::Validator::IInterstitialShowValidator>(
        118, {ComponentAttribute()});
    // Both fetchers are bound to the same step type. The late-bid test shows that the video slot
    // is asked before the static one.
    t.Row<FS::ApsStaticFetcher, Step>(144, {ComponentAttribute()});
    t.Row<FS::ApsVideoFetcher, Step>(145, {ComponentAttribute()});
    // The table is moved away here, so each row has to be added above this line.
    Install(std::move(t));
    if (initialize) service().Initialize();
  }

  LevelPlayInterstitialAdService& service() { return *container->Resolve<LevelPlayInterstitialAdService>(); }
  // Uses at(), so an index beyond the configured units throws instead of reading past the list.
  LevelPlayInterstitialAdWrapper& wrapper(std::size_t i) { return *service().Wrappers().at(i); }
  CountingRule& rule() { return *container->Resolve<CountingRule>(); }
  InterstitialAdRepository& stored() { return *container->Resolve<InterstitialAdRepository>(); }
  Sdk::Ads::StandIn& levelPlay() { return Sdk::Ads::StandIn::Current(); }
  Sdk::Aps::StandIn& aps() { return Sdk::Aps::StandIn::Current(); }
  Sdk::Ads::AdUnitScript& Script(const std::string& unit) { return AdsTesting::UnitScript(unit); }
  long Calls(const std::string& prefix) { return AdsTesting::CallCount(prefix); }
  // Keeps only names starting with "ad_", in the order they were sent, so other tracked events do
  // not disturb the comparisons.
  Strings AdEventNames() {
    Strings names;
    for (const auto& e : TrackingTest::SentEvents())
      if (e.name.starts_with("ad_")) names.push_back(e.name);
    return names;
  }
  // Steps up to and through the next frame whose count is a multiple of 120.
  void StepToLoadPass() {
    // Steps before it tests, so a call made on a pass frame moves on to the next one. From frame
    // 120 it runs 120 steps and stops at 240; from frame 121 it runs 119.
    do Step(1, kDt);
    while (Engine::Time::frameCount() % LevelPlayInterstitialAdService::LoadFrameInterval != 0);
  }
  // Starts the loop and lets every unit load once.
  void LoadAll() {
    service().StartLoadLoop();
    StepToLoadPass();
    Step(1, kDt);
  }
  // Real time from now on is measured from here.
  void MarkTime() { _mark = Engine::Time::realtimeSinceStartupAsDouble(); }
  double SinceMark() const { return Engine::Time::realtimeSinceStartupAsDouble() - _mark; }
  // In hundredths of a second.
  std::string Elapsed() const { return std::to_string(static_cast<int>(SinceMark() * 100.0 + 0.5)); }
  // Steps frames of kDt until `done`, at most 20 s; the real time since MarkTime then.
  double StepUntil(const std::function<bool()>& done) {
    // The limit is 400 frames of 0.05 s. Running into it is not reported here, so callers have to
    // check the condition or the returned time themselves. If the condition already holds, no
    // frame is stepped.
    for (int i = 0; i < 400 && !done(); ++i) Step(1, kDt);
    return SinceMark();
  }

  std::shared_ptr<AdsTesting::StartedAdService> facade = std::make_shared<AdsTesting::StartedAdService>();
  Strings posted;
  Strings heard;

 private:
  // Kept as a member because the same callback object is handed to Register and later to
  // Unregister. A notification that carries parameters is logged with "+params", so an exact match
  // on the plain id also proves that none were sent.
  SharedNotificationCenter::Callback _recorder = SharedNotificationCenter::MakeCallback(
      [this](const std::string& id, const SharedNotificationCenter::Parameters* p) {
        posted.push_back(id + (p ? "+params" : ""));
      });
  std::vector<Engine::EventToken> _tokens;
  double _mark = 0.0;
};

// ---- units ----

struct UnitsCase {
  const char* name;
  std::optional<std::vector<UnitEntry>> remote;
  bool unlocked;
  Strings units;  // "id:unit:placement:static/video"
};

void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.name; }

class InterstitialUnitsTest : public InterstitialFixture, public ::testing::WithParamInterface<UnitsCase> {};

TEST_P(InterstitialUnitsTest, UnitsComeFromTheUnlockedRemoteListElseFromTheAppConfiguration) {
  const UnitsCase& c = GetParam();
  // Replaces the fixture's configuration to add an image slot but no video slot, which is why the
  // fallback unit is expected as "img/". This has to happen before the service is installed.
  resources.Write("Config/Config.json", R"({"is_interstitial_id": {"android": "config-unit"}, )"
                                        R"("aps_interstitial_image": {"android": "img"}, )"
                                        R"("interstitial_fake_loading_time": {"android": "1.25"}})");
  WriteRemote(c.remote, "null", c.unlocked);
  InstallService();
  Strings units;
  for (const auto& w : service().Wrappers()) {
    // Separates a unit without any bid configuration from one with a blank slot: a lone video slot
    // reads "/v", while two blank slots give "none".
    const std::string slots = w->ApsInterstitialConfig
                                  ? w->ApsInterstitialConfig->StaticSlotId + "/" + w->ApsInterstitialConfig->VideoSlotId
                                  : "none";
    units.push_back(w->Id + ":" + w->UnitId + ":" + w->PlacementName.value_or("-") + ":" + slots);
    // Nothing has started the load loop yet, so the units exist with their SDK objects but none
    // has begun loading.
    EXPECT_EQ(w->LifeCycleState(), LifeCycleState::Created);
    EXPECT_FLOAT_EQ(w->FakeLoadingTime(), 1.25f) << "every unit pauses for the app configuration's time";
  }
  EXPECT_EQ(units, c.units);
  EXPECT_EQ(Calls("LevelPlayInterstitialAd("), static_cast<long>(c.units.size())) << "made with its SDK object";
}

// In UnlockedList the wrapper number follows the list position, so unit b becomes "1:b:-:/v", the
// dash standing for its missing placement name. LockedList carries a complete unit, yet it is
// ignored in favour of the app configuration.
INSTANTIATE_TEST_SUITE_P(
    Sources, InterstitialUnitsTest,
    ::testing::Values(UnitsCase{"NoRemoteList", std::nullopt, true, {"0:config-unit:-:img/"}},
                      UnitsCase{
                          "LockedList", std::vector<UnitEntry>{{"a", "s", "v", "pa"}}, false, {"0:config-unit:-:img/"}},
                      UnitsCase{"UnlockedList",
                                std::vector<UnitEntry>{
                                    {"a", "s", "v", "pa"}, {"b", "", "v", std::nullopt}, {"c", "", "", std::nullopt}},
                                true,
                                {"0:a:pa:s/v", "1:b:-:/v", "2:c:-:none"}},
                      UnitsCase{"UnlockedEmptyList", std::vector<UnitEntry>{}, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- refusals ----

TEST_F(InterstitialFixture, RefusalsBeforeAUnitIsChosenTrackNothingButTheMissingAdAndKeepNoCloseTime) {
  struct Case {
    const char* name;
    bool editor;
    bool allow;
    bool loaded;
    const char* reason;
    Strings tracked;
  };
  const Case cases[] = {
      {"Editor", true, false, true, "Application.isEditor", {}},
      {"RuleSaysNo", false, false, true, "!PlacementValidator.Validate(game_end)", {}},
      {"NoAdLoaded", false, true, false, "bestOne == null", {"ad_not_ready"}},
  };
  InstallService();
  // The loop's one pass is made to fail so that it leaves no loaded ad. Each case then prepares
  // the unit by hand, and the three cases step only 8 frames together, too few to reach another
  // pass.
  Script("config-unit").load.outcome = Sdk::Ads::LoadOutcome::Failed;
  LoadAll();
  Script("config-unit").load.outcome = Sdk::Ads::LoadOutcome::Loaded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.loaded) {
      wrapper(0).DestroyAd();
      wrapper(0).Create();
      wrapper(0).LoadAd();
      Step(1, kDt);
      ASSERT_TRUE(service().IsAdReady());
    } else {
      wrapper(0).DestroyAd();
      ASSERT_FALSE(service().IsAdReady()) << "no live SDK object after DestroyAd";
    }
    Engine::Application::SetIsEditor(c.editor);
    rule().allow = c.allow;
    // Loading has just sent its own ad events, so they are dropped to leave only what Show tracks.
    TrackingTest::SentEvents().clear();
    ShowOp op = service().Show(AdPlacement("game_end"));
    ASSERT_TRUE(op->IsComplete());
    EXPECT_FALSE(op->IsSuccess());
    EXPECT_EQ(op->FailReason(), c.reason);
    EXPECT_EQ(AdEventNames(), c.tracked);
    // Two more frames would reveal a show that started late in spite of the refusal.
    Step(2, kDt);
    EXPECT_EQ(Calls("ShowAd("), 0);
    EXPECT_TRUE(posted.empty()) << "the show state never ran";
    EXPECT_FALSE(stored().IsExisted());
    Engine::Application::SetIsEditor(false);
  }
  EXPECT_EQ(rule().asked, (Strings{"game_end", "game_end"})) << "the editor refuses before the rules";
}

// Starting the loop before Initialize must neither fail nor be forgotten. One frame passes without
// units, then initialisation supplies the single unit and the next pass loads it exactly once,
// with no second call to StartLoadLoop.
TEST_F(InterstitialFixture, AShowBeforeInitializeFailsAtOnceAndAnEarlyLoopStartsWithTheUnits) {
  InstallService(/*realFacade=*/false, /*initialize=*/false);
  ShowOp op = service().Show(AdPlacement("game_end"));
  EXPECT_TRUE(op->IsComplete() && !op->IsSuccess());
  EXPECT_EQ(op->FailReason(), "!IsInitialized");
  EXPECT_FALSE(service().IsAdReady());
  service().StartLoadLoop();
  Step(1, kDt);
  service().Initialize();
  StepToLoadPass();
  EXPECT_EQ(Calls("LoadAd("), 1);
}

// ---- a show under way ----

TEST_F(InterstitialFixture, ASecondShowWhileOneIsPendingGetsTheSameOperationWithoutAskingTheRules) {
  InstallService();
  Script("config-unit").show.closedFrames = -1;
  LoadAll();
  ShowOp first = service().Show(AdPlacement("game_end"));
  ASSERT_FALSE(first->IsComplete());
  // Compares shared pointers, so it demands the very same operation and not just an equal result.
  // It is repeated after a frame and after the loop restarts, as the pending show has to survive
  // both.
  EXPECT_EQ(service().Show(AdPlacement("half_time")), first);
  Step(1, kDt);
  EXPECT_EQ(service().Show(AdPlacement("half_time")), first);
  EXPECT_EQ(rule().asked, Strings{"game_end"}) << "the spacing counter moved once";
  // A loop started again meanwhile still waits for the show.
  service().StartLoadLoop();
  EXPECT_EQ(service().Show(AdPlacement("half_time")), first);
  // The fake loading runs for 1.25 s first, roughly 25 frames, before the SDK is asked to show. A
  // close raised earlier would not belong to a displayed ad.
  StepUntil([&] { return Calls("ShowAd(") > 0; });
  levelPlay().RaiseClosed("config-unit");
  Step(1, kDt);
  EXPECT_TRUE(first->IsSuccess());
  EXPECT_EQ(posted, (Strings{"interstitial_started", "interstitial_completed"}));
}

// An ad-break record and the pause it should give. An unlocked record replaces the app
// configuration's 1.25 s with its own time_display of 2 s; a locked or absent one leaves 1.25 s in
// force.
struct PauseCase {
  const char* name;
  const char* adsBreak;  // the remote ad-break record
  double pause;          // seconds of real time from Show to the SDK show
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class InterstitialFakeLoadingTest : public InterstitialFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(InterstitialFakeLoadingTest, TheSdkShowComesAfterTheFakeLoadingAndItsEndAFewTenthsLater) {
  const PauseCase& c = GetParam();
  WriteRemote(std::nullopt, c.adsBreak);
  InstallService();
  Script("config-unit").show.closedFrames = -1;
  LoadAll();
  // With the time scale at zero, scaled time stands still while real time still advances with each
  // step, so a pause measured in scaled time would never end here.
  Engine::Time::SetTimeScale(0.0f);  // the pause runs on real time
  MarkTime();
  ShowOp op = service().Show(AdPlacement("game_end"));
  // Heard before any frame is stepped, so Show raises this event within the call itself, at 0
  // hundredths.
  EXPECT_EQ(heard, Strings{"fake_loading_started 0"});
  EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::ShowStart);
  const double shown = StepUntil([&] { return Calls("ShowAd(") > 0; });
  EXPECT_GE(shown, c.pause - 1e-6);
  EXPECT_LT(shown, c.pause + kDt + 1e-6);
  EXPECT_EQ(posted, Strings{"interstitial_started"});
  // The unit has no placement name of its own, so the SDK gets null. The game's placement,
  // game_end, is not passed on.
  EXPECT_EQ(Calls("ShowAd(\"config-unit\", null)"), 1);
  // The third entry is the end of the fake loading, expected 0.3 s after the SDK show. For the
  // 1.25 s pause that comes at about 1.55 s, allowing a frame for each of the two waits.
  const double completed = StepUntil([&] { return heard.size() == 3; });
  EXPECT_GE(completed - shown, 0.3 - 1e-6);
  EXPECT_LT(completed - shown, 0.3 + kDt + 1e-6);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_TRUE(heard[1].starts_with("show_started "));
  EXPECT_TRUE(heard[2].starts_with("fake_loading_completed "));
  EXPECT_FALSE(op->IsComplete()) << "only the close ends the show";
  Engine::Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(AdBreak, InterstitialFakeLoadingTest,
                         ::testing::Values(PauseCase{"Unlocked", R"({\"unlock\":true,\"time_display\":2})", 2.0},
                                           PauseCase{"Locked", R"({\"unlock\":false,\"time_display\":2})",
                                                     kFakeLoading},
                                           PauseCase{"Absent", "null", kFakeLoading}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialFixture, ABidThatAnswersLateHoldsTheLoadFiveSecondsAfterReportingIt) {
  WriteRemote(std::vector<UnitEntry>{{"u0", "still", "video", std::nullopt}}, "null");
  InstallService();
  aps().script().outcome = Sdk::Aps::BidOutcome::NoAnswer;
  service().StartLoadLoop();
  StepToLoadPass();
  MarkTime();
  EXPECT_EQ(AdEventNames(), Strings{"ad_load"}) << "reported before the bid";
  ASSERT_EQ(aps().PendingCount("video"), 1u) << "the video bid goes first";
  // The bids run one after the other, so the static slot is not requested while the video bid is
  // still open.
  EXPECT_EQ(aps().PendingCount("still"), 0u);
  const double asked = StepUntil([&] { return Calls("LoadAd(") > 0; });
  EXPECT_GE(asked, 5.0 - 1e-6);
  EXPECT_LT(asked, 5.0 + kDt + 1e-6);
  // Moves on to 7 s, two seconds beyond the limit, before answering the bid by hand. The three
  // frames that follow leave room for a wrong second load to show up.
  StepUntil([&] { return SinceMark() >= 7.0 - 1e-6; });
  aps().Find("video")->Succeed({});
  Step(3, kDt);
  EXPECT_EQ(Calls("LoadAd("), 1) << "a bid at 7 s changes nothing";
  EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSuccess);
}

// ---- settling a show ----

TEST_F(InterstitialFixture, AResumeSettlesAShowWithoutACloseHalfASecondLater) {
  struct Case {
    const char* name;
    bool resumeDuringFakeLoading;
    double closeAfter;  // seconds after the resume; < 0: never
    bool success;
  };
  const Case cases[] = {
      {"CloseWithinHalfASecond", false, 0.3, true},
      {"NoClose", false, -1.0, false},
      {"ResumeDuringTheFakeLoading", true, -1.0, false},
  };
  InstallService();
  Script("config-unit").show.closedFrames = -1;
  service().StartLoadLoop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case used up the ad, so each round waits for the loop to load again. A round
    // takes fewer than 100 frames after its pass, so the next pass falls here and not in the
    // middle of a show.
    StepToLoadPass();
    Step(1, kDt);
    ASSERT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSuccess);
    posted.clear();
    heard.clear();
    // The call log keeps growing over the cases, so new shows are measured against this count.
    const long shows = Calls("ShowAd(");
    ShowOp op = service().Show(AdPlacement("game_end"));
    // Skipped for the third case, so that its resume arrives while the fake loading is still
    // running and before the SDK has been asked for anything.
    if (!c.resumeDuringFakeLoading) StepUntil([&] { return Calls("ShowAd(") > shows; });
    Engine::Time::SetTimeScale(0.0f);  // the watchdog runs on real time
    service().OnAppPause(true);
    service().OnAppPause(false);
    MarkTime();
    if (c.closeAfter >= 0) {
      StepUntil([&] { return SinceMark() >= c.closeAfter - 1e-6; });
      levelPlay().RaiseClosed("config-unit");
    }
    const double settled = StepUntil([&] { return op->IsComplete(); });
    ASSERT_TRUE(op->IsComplete());
    EXPECT_EQ(op->IsSuccess(), c.success);
    if (c.success) {
      EXPECT_LT(settled, 0.5);
      EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::ShowSuccess);
    } else {
      EXPECT_EQ(op->FailReason(), "_HandleOnApplicationResumed");
      EXPECT_GE(settled, 0.5 - 1e-6);
      EXPECT_LT(settled, 0.5 + kDt + 1e-6);
      EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::ShowFail);
    }
    // 60 frames are 3 s, well beyond the 1.25 s pause, so an SDK show that was only postponed
    // would have appeared by now.
    Step(60, kDt);  // past any fake loading
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& h) { return h.starts_with("show_completed"); }),
              1);
    if (c.resumeDuringFakeLoading) {
      EXPECT_EQ(Calls("ShowAd("), shows) << "no ad after the game has moved on";
      // The show was settled before the ad appeared, so only the completed notification goes out,
      // with no started one before it.
      EXPECT_EQ(posted, Strings{"interstitial_completed"});
    } else {
      EXPECT_EQ(posted, (Strings{"interstitial_started", "interstitial_completed"}));
    }
    levelPlay().RaiseClosed("config-unit");  // a late close finds no show and does nothing
    EXPECT_EQ(op->IsSuccess(), c.success);
    Engine::Time::SetTimeScale(1.0f);
  }
}

// The SDK's message becomes the fail reason, while its error code and the game's placement go into
// the tracked event. Since an operation is waiting for the answer, no error is logged, unlike when
// the failure comes too late.
TEST_F(InterstitialFixture, ADisplayFailureFailsTheShowWithTheSdksMessage) {
  InstallService();
  Script("config-unit").show.outcome = Sdk::Ads::ShowOutcome::DisplayFailed;
  Script("config-unit").show.errorCode = 1022;
  Script("config-unit").show.errorMessage = "Ad expired";
  LoadAll();
  ShowOp op = service().Show(AdPlacement("game_end"));
  MarkTime();
  StepUntil([&] { return op->IsComplete(); });
  ASSERT_TRUE(op->IsComplete());
  EXPECT_EQ(op->FailReason(), "Ad expired");
  EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::ShowFail);
  const auto& sent = TrackingTest::SentEvents();
  auto failed = std::find_if(sent.begin(), sent.end(), [](const auto& e) { return e.name == "ad_show_failed"; });
  // Stops the test before the iterator is read, because the end of the list must not be
  // dereferenced.
  ASSERT_NE(failed, sent.end());
  EXPECT_NE(failed->json.find("1022"), std::string::npos) << failed->json;
  EXPECT_NE(failed->json.find("game_end"), std::string::npos) << failed->json;
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

// Covers SDK callbacks that find no pending show. Before the first show a click is tracked with
// the placement text "null"; after a show has failed, a late callback still names that show's
// placement.
TEST_F(InterstitialFixture, CallbacksWithoutAShowReportTheLastPlacementOrNullAndALateDisplayFailureIsLogged) {
  InstallService();
  LoadAll();
  TrackingTest::SentEvents().clear();
  levelPlay().RaiseClicked("config-unit");
  levelPlay().RaiseClosed("config-unit");
  ASSERT_EQ(AdEventNames(), Strings{"ad_clicked"}) << "a close without a show reports nothing";
  EXPECT_NE(TrackingTest::SentEvents()[0].json.find(R"("placement":"null")"), std::string::npos)
      << TrackingTest::SentEvents()[0].json;
  // The SDK's display failure comes after the watchdog has already failed the show.
  Script("config-unit").show.outcome = Sdk::Ads::ShowOutcome::DisplayFailed;
  // The failure is held back 40 frames, which is 2 s. The resume watchdog settles the show after
  // 0.5 s, about 10 frames, so it wins by a wide margin.
  Script("config-unit").show.displayedFrames = 40;
  ShowOp op = service().Show(AdPlacement("game_end"));
  StepUntil([&] { return Calls("ShowAd(") > 0; });
  // A resume without a preceding pause is enough to start the watchdog.
  service().OnAppPause(false);
  StepUntil([&] { return op->IsComplete(); });
  ASSERT_EQ(op->FailReason(), "_HandleOnApplicationResumed");
  TrackingTest::SentEvents().clear();
  // Around 10 of the 40 frames have already gone by, so another 40 carry the test beyond the
  // delayed failure.
  Step(40, kDt);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error,
                                  "LevelPlayInterstitialAdWrapper->_OnAdDisplayFailed: _showOperation == null"),
            1u);
  ASSERT_EQ(AdEventNames(), Strings{"ad_show_failed"});
  EXPECT_NE(TrackingTest::SentEvents()[0].json.find("game_end"), std::string::npos) << "the last show's placement";
  EXPECT_EQ(op->FailReason(), "_HandleOnApplicationResumed") << "the failed show stays as it was";
}

// ---- the close time ----

struct CloseTimeCase {
  const char* name;
  bool storedBefore;
  bool capped;
  Sdk::Ads::ShowOutcome outcome;
  bool success;
};

void PrintTo(const CloseTimeCase& c, std::ostream* os) { *os << c.name; }

class InterstitialCloseTimeTest : public InterstitialFixture, public ::testing::WithParamInterface<CloseTimeCase> {};

TEST_P(InterstitialCloseTimeTest, EveryShowThatReachedAUnitKeepsTheLocalTimeOfTheFrameItEnded) {
  const CloseTimeCase& c = GetParam();
  WriteRemote(std::vector<UnitEntry>{{"u0", "", "", c.capped ? std::optional<std::string>("capped") : std::nullopt}},
              "null");
  InstallService();
  levelPlay().script().cappedPlacements = {"capped"};
  Script("u0").show.outcome = c.outcome;
  if (c.storedBefore) {
    InterstitialAdEntity old;
    // Thirty hours back, so a close time that was not overwritten cannot be mistaken for the
    // current one. The capping entry is there to prove that saving keeps the other fields.
    old.CloseTime = Engine::Clock::LocalNow() - std::chrono::hours(30);
    old.CappingMap = {{"game_end", 2}};
    stored().Save(old);
  }
  LoadAll();
  ShowOp op = service().Show(AdPlacement("game_end"));
  // Waits for the completed notification and then steps no further. The clock therefore still
  // stands at the frame in which the show ended, which allows a comparison to within a
  // microsecond.
  StepUntil([&] { return !posted.empty() && posted.back() == "interstitial_completed"; });
  ASSERT_EQ(posted.back(), "interstitial_completed");
  ASSERT_TRUE(op->IsComplete());
  EXPECT_EQ(op->IsSuccess(), c.success);
  const auto entity = stored().Get();
  ASSERT_TRUE(entity.has_value());
  // Stored to a tenth of a microsecond; a frame lasts 50 ms.
  EXPECT_LT(std::chrono::abs(entity->CloseTime - Engine::Clock::LocalNow()), std::chrono::microseconds(1));
  if (c.storedBefore) {
    EXPECT_EQ(entity->CappingMap.at("game_end"), 2) << "the rest of the record stays";
  }
  // Five frames move the clock on by 250 ms, so a second write would change the stored time
  // visibly.
  Step(5, kDt);
  EXPECT_EQ(stored().Get()->CloseTime, entity->CloseTime) << "written once";
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Shows, InterstitialCloseTimeTest,
    ::testing::Values(CloseTimeCase{"ClosedNothingStored", false, false, Sdk::Ads::ShowOutcome::Completed, true},
                      CloseTimeCase{"ClosedOverAnOldRecord", true, false, Sdk::Ads::ShowOutcome::Completed, true},
                      CloseTimeCase{"Capped", false, true, Sdk::Ads::ShowOutcome::Completed, false},
                      CloseTimeCase{"DisplayFailed", false, false, Sdk::Ads::ShowOutcome::DisplayFailed, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the load loop ----

TEST_F(InterstitialFixture, TheLoopActsOnEvery120thFrameWithTheNetworkUpAndThenTheSdkStarted) {
  struct Case {
    Engine::NetworkReachability network;
    bool started;
    bool asksTheSdk;
    bool loads;
  };
  const Case cases[] = {
      {Engine::NetworkReachability::ViaLocalAreaNetwork, true, true, true},
      {Engine::NetworkReachability::ViaCarrierData, true, true, true},
      {Engine::NetworkReachability::NotReachable, true, false, false},
      {Engine::NetworkReachability::ViaLocalAreaNetwork, false, true, false},
  };
  InstallService();
  service().StartLoadLoop();
  for (const Case& c : cases) {
    facade->started = c.started;
    Engine::Device::SetInternetReachability(c.network);
    // A unit that is already loaded would give the loop nothing to do, so it is destroyed to make
    // a load due in every row.
    wrapper(0).DestroyAd();
    // Both counts are taken before stepping to the frame just ahead of the pass, for example 239,
    // so they can show that the frames in between do nothing. The single step after that is the
    // pass itself.
    const long loads = Calls("LoadAd(");
    const int asked = facade->asked;
    while ((Engine::Time::frameCount() + 1) % 120 != 0) Step(1, kDt);
    EXPECT_EQ(Calls("LoadAd("), loads) << "nothing between the passes";
    EXPECT_EQ(facade->asked, asked) << "the frame count is tested first";
    Step(1, kDt);
    EXPECT_EQ(facade->asked - asked, c.asksTheSdk ? 1 : 0) << "the network is tested before the SDK";
    EXPECT_EQ(Calls("LoadAd(") - loads, c.loads ? 1 : 0);
  }
}

// Destroying a unit takes away its SDK object but leaves the wrapper in the list. The next pass
// must build exactly one new object and load it, after which the service is ready again.
TEST_F(InterstitialFixture, ADestroyedUnitIsNotReadyAndTheLoopMakesItANewSdkObject) {
  InstallService();
  LoadAll();
  ASSERT_TRUE(service().IsAdReady());
  wrapper(0).DestroyAd();
  EXPECT_FALSE(wrapper(0).IsAdReady());
  EXPECT_FALSE(service().IsAdReady());
  const long made = Calls("LevelPlayInterstitialAd(");
  StepToLoadPass();
  Step(1, kDt);
  EXPECT_EQ(Calls("LevelPlayInterstitialAd("), made + 1);
  EXPECT_TRUE(service().IsAdReady());
}

// ---- the best pick ----

struct PickCase {
  const char* name;
  std::vector<std::optional<double>> revenues;  // none: the unit loads without an info
  std::vector<bool> ready;
  const char* byService;  // the unit Show picks
  const char* byList;     // the unit the list's ShowAd picks
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class InterstitialBestPickTest : public InterstitialFixture, public ::testing::WithParamInterface<PickCase> {
 protected:
  // Returns the first unit in list order with a pending show, or "none". A show left over from an
  // earlier pick would hide a later unit, so the old one must be cleared between two picks.
  std::string Showing() {
    for (const auto& w : service().Wrappers())
      if (w->HasPendingShow()) return w->UnitId;
    return "none";
  }
};

TEST_P(InterstitialBestPickTest, TheUnitWithTheHighestRevenueIsShownEarliestOnTies) {
  const PickCase& c = GetParam();
  std::vector<UnitEntry> entries;
  for (std::size_t i = 0; i < c.revenues.size(); ++i) entries.push_back({"u" + std::to_string(i), "", "", {}});
  WriteRemote(entries, "null");
  InstallService();
  for (std::size_t i = 0; i < c.revenues.size(); ++i) {
    auto& script = Script("u" + std::to_string(i));
    script.load.revenue = c.revenues[i];
    // A missing revenue is scripted as a load that succeeds without ad info, which is different
    // from a revenue of zero.
    script.load.outcome = c.revenues[i] ? Sdk::Ads::LoadOutcome::Loaded : Sdk::Ads::LoadOutcome::LoadedWithoutInfo;
    script.ready = c.ready[i];
  }
  LoadAll();
  // The service exposes its list as const, while the list helpers take a changeable one. The cast
  // lets the test call them directly on the service's own units.
  auto& wrappers = const_cast<FS::InterstitialWrappers&>(service().Wrappers());
  // The list's own pick looks at ad infos only, starting from the first unit.
  FS::LevelPlayInterstitialExtensions::ShowAd(wrappers, AdPlacement("game_end"));
  EXPECT_EQ(Showing(), c.byList);
  // Clears the first pick and loads fresh ads before the service chooses. In the
  // NotReadySkippedByTheServiceOnly case u0 would otherwise still be pending and be read as the
  // service's choice instead of u1.
  FS::LevelPlayInterstitialExtensions::DestroyAd(wrappers);
  FS::LevelPlayInterstitialExtensions::Recreate(wrappers);
  FS::LevelPlayInterstitialExtensions::LoadAd(wrappers);
  Step(1, kDt);
  service().Show(AdPlacement("game_end"));
  EXPECT_EQ(Showing(), c.byService);
}

// With 0.9 not ready and 0.1 ready, the service takes u1, but the list helper still takes u0
// because it ignores readiness. When the first unit has no info, the helper moves to a second unit
// worth 0.1 but not to one worth 0.0, where it shows nothing; the service picks u1 both times.
INSTANTIATE_TEST_SUITE_P(
    Revenues, InterstitialBestPickTest,
    ::testing::Values(PickCase{"EqualKeepsTheFirst", {0.5, 0.5}, {true, true}, "u0", "u0"},
                      PickCase{"HigherLaterWins", {0.5, 0.7}, {true, true}, "u1", "u1"},
                      PickCase{"NotReadySkippedByTheServiceOnly", {0.9, 0.1}, {false, true}, "u1", "u0"},
                      PickCase{"WithoutInfoSkipped", {std::nullopt, 0.1}, {true, true}, "u1", "u1"},
                      PickCase{"TheListStartsFromTheFirstUnit", {std::nullopt, 0.0}, {true, true}, "u1", "none"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a whole show on the stand-in ----

TEST_F(InterstitialFixture, AWholeInterstitialShowOverTheStartedSdk) {
  InstallService(/*realFacade=*/true);
  Ads::IAdService& ads = *container->Resolve<Ads::IAdService>();
  // Compares addresses after converting to the interface, since the facade must return the same
  // service object that the container resolves and not a second one.
  EXPECT_EQ(&ads.InterstitialAd(), static_cast<Ads::IInterstitialAd*>(&service()))
      << "the facade hands out this service";
  // The real facade has to be started before the load pass, because the loop loads nothing until
  // the SDK reports that it has started.
  ads.Initialize();
  LoadAll();
  ASSERT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSuccess);
  MarkTime();
  ShowOp op = service().Show(AdPlacement("game_end"));
  StepUntil([&] { return op->IsComplete(); });
  ASSERT_TRUE(op->IsSuccess());
  Step(1, kDt);
  EXPECT_EQ(posted, (Strings{"interstitial_started", "interstitial_completed"}));
  EXPECT_EQ(AdEventNames(),
            (Strings{"ad_load", "ad_load_succeeded", "ad_ready", "ad_show_succeeded", "ad_impression", "ad_closed"}));
  // Showing uses up the ad, so the still-running loop has to load the unit again on its next pass
  // without being restarted.
  StepToLoadPass();
  Step(1, kDt);
  EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSuccess) << "loaded again after the show";
}

}  // namespace
