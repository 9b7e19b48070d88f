/*
 * Runs the ad classes against a scripted SDK and checks what they raise, on which frame and in
 * what order. A test writes its answers into sdk.script(), calls the ads, then steps frames, since
 * the callbacks arrive only as frames pass. Callbacks become short strings in a list, so that one
 * comparison covers both content and order, while sdk.calls() and the agent's calls() hold what
 * was asked of the SDK.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Sdk/Ads/StandIn.h"
#include "Support/EngineFixture.h"

using namespace Sdk::Ads;

namespace {

class LevelPlayTest : public TestSupport::EngineTest {
 protected:
  // Writes unit, revenue and placement as one string: "rv 0.5 @home", or "rv -" when there is
  // neither revenue nor placement.
  std::string Info(const std::optional<LevelPlayAdInfo>& info) {
    if (!info) return "no info";
    // to_string gives 0.500000; the first three characters keep one decimal.
    return info->AdUnitId + (info->Revenue ? " " + std::to_string(*info->Revenue).substr(0, 3) : " -") +
           (info->PlacementName.empty() ? "" : " @" + info->PlacementName);
  }
  // Every callback of a rewarded ad into `heard`, with the frame it came in.
  void Listen(LevelPlayRewardedAd& ad) {
    // Captured by copy in each handler below, because the handlers outlive this call.
    auto at = [this](std::string what) { heard.push_back(std::to_string(Engine::Time::frameCount()) + " " + what); };
    ad.OnAdLoaded += [=, this](const auto& i) { at("loaded " + Info(i)); };
    ad.OnAdLoadFailed +=
        [=](const auto& e) { at("load failed " + std::to_string(e->ErrorCode) + " " + e->ErrorMessage); };
    ad.OnAdDisplayed += [=, this](const auto& i) { at("displayed " + Info(i)); };
    ad.OnAdDisplayFailed +=
        [=](const auto& f) { at("display failed " + std::to_string(f->LevelPlayError->ErrorCode)); };
    ad.OnAdRewarded += [=](const auto&, const LevelPlayReward&) { at("rewarded"); };
    ad.OnAdClosed += [=](const auto&) { at("closed"); };
  }
  // Prefix for an event the given number of frames from now: at frame 7, Frame(2) is "9 ". The
  // result depends on whether it is called before or after Step.
  std::string Frame(int offset) { return std::to_string(Engine::Time::frameCount() + offset) + " "; }

  StandIn& sdk = StandIn::Current();
  std::vector<std::string> heard;
};

TEST_F(LevelPlayTest, TheStartAnswersAsScriptedAndTheAgentRecordsItsCalls) {
  std::vector<std::string> outcomes;
  LevelPlay::OnInitSuccess() += [&](const LevelPlayConfiguration&) { outcomes.push_back("success"); };
  LevelPlay::OnInitFailed() += [&](const LevelPlayInitError& e) { outcomes.push_back(std::to_string(e.ErrorCode)); };
  sdk.script().init.errorCode = 508;
  // The failure comes on the second frame, so the first Step must stay quiet.
  sdk.script().init.delayFrames = 2;
  LevelPlay::Init("key", "user");
  Step();
  EXPECT_TRUE(outcomes.empty());
  Step();
  // The default script succeeds on the next frame.
  sdk.script().init = {};
  LevelPlay::Init("key", "user", std::vector{LevelPlayAdFormat::REWARDED});
  Step();
  EXPECT_EQ(outcomes, (std::vector<std::string>{"508", "success"}));
  EXPECT_EQ(sdk.calls(),
            (std::vector<std::string>{R"(Init("key", "user", null))", R"(Init("key", "user", ["REWARDED"]))"}));

  IronSourceAgent& agent = IronSource::Agent();
  agent.setUserId("device");
  // The record lists age and gender before the custom values, unlike the order here.
  agent.setSegment({{{"deviceRAM", "3072"}}, 26, "female"});
  agent.setNetworkData("APS", "{}");
  agent.onApplicationPause(true);
  EXPECT_EQ(agent.calls(), (std::vector<std::string>{
                               R"(setUserId("device"))",
                               R"(setSegment({"age":26,"gender":"female","customs":{"deviceRAM":"3072"}}))",
                               R"(setNetworkData("APS", "{}"))",
                               "onApplicationPause(true)",
                           }));
  sdk.script().maximalAdaptiveHeight = 0;
  EXPECT_EQ(agent.getMaximalAdaptiveHeight(agent.getDeviceScreenWidth()), 0.0f);
  // Resetting the SDK clears the agent's record as well.
  sdk.Reset();
  EXPECT_TRUE(agent.calls().empty());
  EXPECT_TRUE(sdk.calls().empty());
}

TEST_F(LevelPlayTest, EachScriptedLoadAnswersAfterItsFrames) {
  struct Case {
    LoadAnswer load;
    bool ready;
    std::vector<std::string> expected;  // after the frame offset
  };
  LoadAnswer withRevenue;
  withRevenue.revenue = 0.5;
  withRevenue.delayFrames = 3;
  LoadAnswer withoutInfo;
  // A load may succeed without details: the ad is ready though the callback carries no info.
  withoutInfo.outcome = LoadOutcome::LoadedWithoutInfo;
  LoadAnswer failed;
  failed.outcome = LoadOutcome::Failed;
  failed.errorCode = 509;
  failed.errorMessage = "No fill";
  LoadAnswer silent;
  silent.outcome = LoadOutcome::NoAnswer;
  const std::vector<Case> cases = {
      {withRevenue, true, {"3 loaded rv 0.5"}},
      {{}, true, {"1 loaded rv -"}},
      {withoutInfo, true, {"1 loaded no info"}},
      {failed, false, {"1 load failed 509 No fill"}},
      {silent, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.empty() ? "no answer" : c.expected[0]);
    sdk.Reset();
    sdk.script().units = {AdUnitScript{"rv", c.load, true, {}}};
    heard.clear();
    LevelPlayRewardedAd ad("rv");
    // The frame count runs on across the cases, so each measures from its own start.
    auto start = Engine::Time::frameCount();
    ad.OnAdLoaded += [&](const auto& i) {
      heard.push_back(std::to_string(Engine::Time::frameCount() - start) + " loaded " + Info(i));
    };
    ad.OnAdLoadFailed += [&](const auto& e) {
      heard.push_back(std::to_string(Engine::Time::frameCount() - start) + " load failed " +
                      std::to_string(e->ErrorCode) + " " + e->ErrorMessage);
    };
    ad.LoadAd();
    EXPECT_FALSE(ad.IsAdReady()) << "not before the answer";
    // Stops one frame short of the answer: 2 frames for a delay of 3, none for the default of 1.
    Step(c.load.delayFrames - 1);
    EXPECT_TRUE(heard.empty());
    // Long enough to show that a silent load stays silent and that no answer comes twice.
    Step(600);
    EXPECT_EQ(heard, c.expected);
    EXPECT_EQ(ad.IsAdReady(), c.ready);
  }
}

TEST_F(LevelPlayTest, AShowPlaysItsCallbacksInAttachOrderAfterTheScriptedFrames) {
  AdUnitScript unit;
  unit.adUnitId = "rv";
  unit.load.revenue = 0.7;
  unit.show.displayedFrames = 1;
  unit.show.rewardedFrames = 3;
  unit.show.closedFrames = 2;  // the reward after the close, as the SDK may send it
  sdk.script().units = {unit};
  sdk.script().cappedPlacements = {"capped"};
  std::vector<std::string> impressions;
  IronSourceEvents::onImpressionDataReadyEvent() += [&](const std::optional<IronSourceImpressionData>& d) {
    impressions.push_back(d->adFormat + " " + d->placement + " " +
                          std::to_string(d->revenue.value_or(-1)).substr(0, 3));
  };

  LevelPlayRewardedAd ad("rv");
  std::vector<std::string> order;
  // Subscribed on either side of Listen, whose own handler writes to heard instead, so order must
  // read first, third.
  ad.OnAdDisplayed += [&](const auto&) { order.push_back("first"); };
  Listen(ad);
  ad.OnAdDisplayed += [&](const auto&) { order.push_back("third"); };
  ad.LoadAd();
  Step();
  ASSERT_TRUE(ad.IsAdReady());
  EXPECT_TRUE(LevelPlayRewardedAd::IsPlacementCapped("capped"));
  EXPECT_FALSE(LevelPlayInterstitialAd::IsPlacementCapped("home"));
  heard.clear();
  // Taken before the frames run, so they count from the frame of the ShowAd call.
  const std::string f1 = Frame(1), f2 = Frame(2), f3 = Frame(3);
  ad.ShowAd("home");
  EXPECT_FALSE(ad.IsAdReady()) << "a shown ad loads again before it is ready";
  Step(3);
  EXPECT_EQ(heard, (std::vector<std::string>{f1 + "displayed rv 0.7 @home", f2 + "closed", f3 + "rewarded"}));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(impressions, std::vector<std::string>{"rewarded home 0.7"}) << "one impression per show";

  // A show without a loaded ad, or scripted to fail, fails to display.
  heard.clear();
  // The first show used up the loaded ad, and no new load was asked for.
  ad.ShowAd("home");
  Step();
  // Frame(0) is evaluated after the Step and so names the frame the failure came in.
  EXPECT_EQ(heard, std::vector<std::string>{Frame(0) + "display failed 510"});
  // The failed show is recorded too; the ready and cap checks are not.
  EXPECT_EQ(sdk.calls(), (std::vector<std::string>{R"(LevelPlayRewardedAd("rv"))", R"(LoadAd("rv"))",
                                                   R"(ShowAd("rv", "home"))", R"(ShowAd("rv", "home"))"}));
}

TEST_F(LevelPlayTest, AnAdDestroyedInsideItsOwnCallbackRaisesNothingMore) {
  // The banner shows itself after loading; the interstitial would close after its display.
  auto banner = std::make_unique<LevelPlayBannerAd>("bn", LevelPlayAdSize::CreateAdaptiveAdSize(-1),
                                                    LevelPlayBannerPosition::BottomCenter, std::nullopt, true);
  banner->OnAdLoaded += [&](const auto&) {
    heard.push_back("banner loaded");
    // Comes last, because destroying the ad may destroy this handler and its captures with it.
    banner.reset();
  };
  banner->OnAdDisplayed += [&](const auto&) { heard.push_back("banner displayed"); };
  auto interstitial = std::make_unique<LevelPlayInterstitialAd>("is");
  interstitial->OnAdDisplayed += [&](const auto&) {
    heard.push_back("interstitial displayed");
    // DestroyAd ends the events but keeps the object, which is still asked for IsAdReady below.
    interstitial->DestroyAd();
  };
  interstitial->OnAdClosed += [&](const auto&) { heard.push_back("interstitial closed"); };
  int impressions = 0;
  IronSourceEvents::onImpressionDataReadyEvent() += [&](const auto&) { ++impressions; };
  banner->LoadAd();
  interstitial->LoadAd();
  Step();
  interstitial->ShowAd();
  Step(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"banner loaded", "interstitial displayed"}));
  // The impression is not raised ahead of the displayed callback, so an ad destroyed by then
  // reports none.
  EXPECT_EQ(impressions, 0);
  EXPECT_FALSE(interstitial->IsAdReady());

  // A banner that stays shows itself after loading and reports its impression; tests raise the rest.
  heard.clear();
  // The false keeps this banner from showing itself on load; ShowAd has to be called.
  LevelPlayBannerAd mrec("mrec", LevelPlayAdSize::MEDIUM_RECTANGLE, LevelPlayBannerPosition(Engine::Vector2{10, 20}),
                         "home", false);
  mrec.OnAdDisplayed += [&](const auto&) { heard.push_back("mrec displayed"); };
  mrec.OnAdClicked += [&](const auto&) { heard.push_back("mrec clicked"); };
  mrec.LoadAd();
  Step();
  EXPECT_TRUE(heard.empty()) << "not displayed on load";
  mrec.ShowAd();
  Step();
  sdk.RaiseClicked("mrec");
  EXPECT_EQ(heard, (std::vector<std::string>{"mrec displayed", "mrec clicked"}));
  EXPECT_EQ(impressions, 1);
  EXPECT_EQ(sdk.calls().back(), R"(ShowAd("mrec"))");
  // The last three calls are the constructor, LoadAd and ShowAd, after those of the two earlier
  // ads; the raised click adds none.
  EXPECT_EQ(sdk.calls()[sdk.calls().size() - 3],
            R"(LevelPlayBannerAd("mrec", "MEDIUM_RECTANGLE", {"x":10.0,"y":20.0}, "home", false, false))");
}

}  // namespace
