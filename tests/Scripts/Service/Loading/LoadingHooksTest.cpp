#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Service/Loading/LoadingPostInitHandler.h"
#include "Scripts/Service/Loading/LoadingPreInitHandler.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

using Shared::Service::Tracking::CrashReason;
using Shared::Service::Tracking::TrackingUtility;
using Shared::Service::Tracking::TrackingValue;
using Shared::Service::Tracking::TrackingEvent::GameEndParams;

std::optional<std::string> ModeGame() {
  auto property = TrackingUtility::GetTrackingProperty("mode_game");
  return property ? property->PropertyValue().ToText() : std::nullopt;
}

struct GameEnd {
  bool win;
  std::string reasonToDie, crashReason, modeGameWhileSent;
  int playTime;
};

// Keeps every "game_end" with the game mode that was set while it was sent.
struct RecordingTracking : Shared::Service::Tracking::ITrackingService {
  void Track(const Shared::Service::Tracking::TrackingScreen&) override {}
  void Track(Shared::Service::Tracking::ITrackingEvent& e) override {
    if (auto* end = dynamic_cast<GameEndParams*>(&e))
      ends.push_back({end->Win(), end->ReasonToDie().Value(), end->InterruptedReason().Value(),
                      ModeGame().value_or("<none>"), end->TotalPlayTime()});
  }
  void SetUserProperty(const std::string&, const TrackingValue&) override {}
  std::vector<GameEnd> ends;
};

struct FixedCrashService : Shared::Service::Crash::ICrashService {
  explicit FixedCrashService(CrashReason reason) : reason(std::move(reason)) {}
  CrashReason GetCrashReason() override { return reason; }
  CrashReason reason;
};

// Each format writes the calls it gets into one journal.
namespace Ads = Shared::Service::Ads;
struct JournalFormat : virtual Shared::Core::Handler::Routine::Initializable::IInitializable {
  explicit JournalFormat(std::vector<std::string>& journal) : journal(journal) {}
  bool IsInitialized() const override { return true; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override { return nullptr; }
  std::vector<std::string>& journal;
};
struct JournalBanner final : JournalFormat, Ads::IBannerAd {
  using JournalFormat::JournalFormat;
  bool Validate() override { return true; }
  void LoadBanner() override { journal.push_back("banner.load"); }
  void DestroyBanner() override {}
};
struct JournalInterstitial final : JournalFormat, Ads::IInterstitialAd {
  using JournalFormat::JournalFormat;
  void StartLoadLoop() override { journal.push_back("interstitial.loop"); }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Show(const Ads::IAdPlacement&) override { return nullptr; }
  bool IsAdReady() const override { return false; }
};
struct JournalReward final : JournalFormat, Ads::IRewardAd {
  using JournalFormat::JournalFormat;
  void StartLoadLoop() override { journal.push_back("rewarded.loop"); }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<Ads::RewardedAdOperation>> Show(
      const Ads::IAdPlacement&) override {
    return nullptr;
  }
};
struct JournalAds final : JournalFormat, Ads::IAdService {
  explicit JournalAds(std::vector<std::string>& journal)
      : JournalFormat(journal), banner(journal), interstitial(journal), reward(journal) {}
  Ads::IBannerAd& BannerAd() override { return banner; }
  Ads::IInterstitialAd& InterstitialAd() override { return interstitial; }
  Ads::IRewardAd& RewardAd() override { return reward; }
  void LaunchTestSuite() override {}
  JournalBanner banner;
  JournalInterstitial interstitial;
  JournalReward reward;
};

class LoadingHooksTest : public TestSupport::EngineTest {
 protected:
  LoadingHooksTest() {
    CommonSaveData::NewInstance();
    Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
    TrackingUtility::SetTrackingService(&tracking);
    gameEndTracked->Set(true);
    container.BindInstance(gameEndTracked, "GameEndTracked");
  }
  ~LoadingHooksTest() override {
    TrackingUtility::ClearTrackingService(&tracking);
    Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
    CommonSaveData::NewInstance();
  }

  // A post-init hook over the services bound so far, as the container makes it.
  void RunPostInit() {
    LoadingPostInitHandler hook;
    container.Inject(hook);
    hook.Handle();
  }

  TestSupport::TempDataDir data;
  RecordingTracking tracking;
  std::shared_ptr<Shared::Repository::GameEndTracked::GameEndTrackedRepository> gameEndTracked =
      std::make_shared<Shared::Repository::GameEndTracked::GameEndTrackedRepository>();
  Shared::Core::IoC::Container container;
};

TEST_F(LoadingHooksTest, PreInitSetsTheFourStaticPropertiesFromTheSavedLevel) {
  CommonSaveData::I()->SetLevel(3);
  LoadingPreInitHandler().Handle();
  const std::pair<const char*, TrackingValue> expected[] = {
      {"session_id", TrackingValue(0)},
      {"level", TrackingValue(3)},
      {"mode_game", TrackingValue("null")},
      {"area", TrackingValue("City")},  // the level row's "CityDiorama" without "Diorama"
  };
  for (const auto& [name, value] : expected) {
    auto property = TrackingUtility::GetTrackingProperty(name);
    ASSERT_TRUE(property) << name;
    EXPECT_EQ(property->PropertyValue(), value) << name;
  }
}

TEST_F(LoadingHooksTest, AMatchLeftWithoutAnEndIsReportedOnceAsAForcedClose) {
  container.BindInstance<FixedCrashService, Shared::Service::Crash::ICrashService>(
      std::make_shared<FixedCrashService>(CrashReason::Anr()), "Crash");
  LoadingPreInitHandler().Handle();
  CommonSaveData::I()->SetTotalPlayTime(12.7f);
  gameEndTracked->Set(false);

  RunPostInit();
  ASSERT_EQ(tracking.ends.size(), 1u);
  const GameEnd& end = tracking.ends[0];
  EXPECT_FALSE(end.win);
  EXPECT_EQ(end.reasonToDie, "force_close");
  EXPECT_EQ(end.playTime, 12);  // whole seconds
  EXPECT_EQ(end.crashReason, CrashReason::Anr().Value());
  EXPECT_EQ(end.modeGameWhileSent, "normal");
  EXPECT_EQ(ModeGame(), "null");  // the pre-init value is back
  EXPECT_TRUE(gameEndTracked->Get());

  RunPostInit();  // the next start
  EXPECT_EQ(tracking.ends.size(), 1u);
}

TEST_F(LoadingHooksTest, TheCrashReasonIsUnknownWithoutAServiceOrAnAnswer) {
  struct Case {
    std::optional<CrashReason> bound;
    std::string expected;
  };
  const Case cases[] = {
      {std::nullopt, CrashReason::Unknown().Value()},
      {CrashReason::None(), CrashReason::Unknown().Value()},  // the service knows nothing
  };
  for (const Case& c : cases) {
    Shared::Core::IoC::Container local;
    local.BindInstance(gameEndTracked, "GameEndTracked");
    if (c.bound)
      local.BindInstance<FixedCrashService, Shared::Service::Crash::ICrashService>(
          std::make_shared<FixedCrashService>(*c.bound), "Crash");
    gameEndTracked->Set(false);
    tracking.ends.clear();
    LoadingPostInitHandler hook;
    local.Inject(hook);
    hook.Handle();
    ASSERT_EQ(tracking.ends.size(), 1u);
    EXPECT_EQ(tracking.ends[0].crashReason, c.expected);
  }
}

TEST_F(LoadingHooksTest, PostInitStartsTheAdLoadsInOrderAndTracksNothingAfterANormalEnd) {
  std::vector<std::string> journal;
  container.BindInstance<JournalAds, Shared::Service::Ads::IAdService>(std::make_shared<JournalAds>(journal), "Ads");
  RunPostInit();
  EXPECT_EQ(journal, (std::vector<std::string>{"banner.load", "interstitial.loop", "rewarded.loop"}));
  EXPECT_TRUE(tracking.ends.empty());
}

TEST_F(LoadingHooksTest, WithoutAnAdServiceTheForcedCloseIsStillReported) {
  gameEndTracked->Set(false);
  RunPostInit();
  EXPECT_EQ(tracking.ends.size(), 1u);
  EXPECT_TRUE(gameEndTracked->Get());
}

}  // namespace
