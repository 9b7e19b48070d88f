/*
 * Pins down the parts of the ad contract that callers rely on: which text a failed show gives the
 * player, how a placement and a show operation look as text and JSON, and how the scripted ad
 * service used in tests behaves. The resolvers and data types are checked directly. The scripted
 * service is stepped through frames, because a show can finish some frames after it was asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Json.h"
#include "Shared/Service/Ads/AdPlacement.h"
#include "Shared/Service/Ads/Common/RewardedAdLocalizationFailMessageResolver.h"
#include "Shared/Service/Ads/Extensions.h"
#include "Shared/Service/Ads/RewardedAdFailMessageResolver.h"
#include "Shared/Service/Ads/RewardedAdOperation.h"
#include "Support/EngineFixture.h"
#include "Support/ScriptedAds.h"
#include "Support/TempFolders.h"

using namespace Shared::Service::Ads;

namespace {

class AdContractTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // The table holds a text for two reasons and none for Other, so the localized resolver answers
    // Other with an empty string.
    resources.Write("Localization/en.json", R"({"DefaultStringTableCollection": {
        "rv.no_internet_connection": "Offline", "rv.not_available": "No ad"}})");
  }
  // Reachability is engine-wide state that TheUserMessageFollowsReachability changes, so it is put
  // back for the tests that follow.
  void TearDown() override {
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaLocalAreaNetwork);
  }
  TestSupport::TempResources resources;
};

TEST_F(AdContractTest, ResolversGiveTheTextOfEachReason) {
  Common::RewardedAdLocalizationFailMessageResolver bound;
  // The third text answers NoInternetConnection; the first two are equal here, so both other
  // reasons give "No Video Ads!".
  RewardedAdFailMessageResolver fallback("No Video Ads!", "No Video Ads!", "No Internet Connection!");
  struct Case {
    RewardedAdShowFailReason reason;
    const char* bound;
    const char* fallback;
  };
  const Case cases[] = {
      {RewardedAdShowFailReason::NoInternetConnection, "Offline", "No Internet Connection!"},
      {RewardedAdShowFailReason::NotAvailable, "No ad", "No Video Ads!"},
      {RewardedAdShowFailReason::Other, "", "No Video Ads!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reason));
    EXPECT_EQ(bound.Resolve(c.reason, "unused"), c.bound);
    EXPECT_EQ(fallback.Resolve(c.reason, "unused"), c.fallback);
  }
}

TEST_F(AdContractTest, TheUserMessageFollowsReachability) {
  Common::RewardedAdLocalizationFailMessageResolver resolver;
  using R = Engine::NetworkReachability;
  const std::pair<R, const char*> cases[] = {
      {R::ViaLocalAreaNetwork, "No ad"}, {R::ViaCarrierData, "No ad"}, {R::NotReachable, "Offline"}};
  for (const auto& [reachability, text] : cases) {
    // The reason is taken from the current reachability: carrier data counts as online just like
    // the local network, and NotReachable alone selects the offline text.
    Engine::Device::SetInternetReachability(reachability);
    EXPECT_EQ(Extensions::ResolveUserMessage(resolver), text);
  }
}

TEST_F(AdContractTest, ThePlacementNamesItselfAndTheOperationKeepsANullTextApartFromAnEmptyOne) {
  EXPECT_EQ(AdPlacement("half_time").ToString(), "[AdPlacement Name=half_time]");
  EXPECT_EQ(AdPlacement("half_time").Name(), "half_time");

  // Without a text the field is written as null, while the empty text further down is written as
  // "", so a reader of the JSON can tell the two apart.
  RewardedAdOperation refused("game_end", std::nullopt);
  EXPECT_EQ(Engine::Json::Serialize(refused),
            R"({"placement":"game_end","is_rewarded":false,"is_closed":false,"localized_error_message":null})");
  RewardedAdOperation explained("game_end", "");
  explained.IsClosed = true;
  EXPECT_EQ(Engine::Json::Serialize(explained),
            R"({"placement":"game_end","is_rewarded":false,"is_closed":true,"localized_error_message":""})");
  // Populate fills the fields the JSON names and leaves the others as they were, so the message
  // stays without a value.
  RewardedAdOperation read;
  Engine::Json::Populate(R"({"placement":"pre_play","is_rewarded":true})", read);
  EXPECT_EQ(read.Placement(), "pre_play");
  EXPECT_TRUE(read.IsRewarded);
  EXPECT_FALSE(read.LocalizedErrorMessage.has_value());
}

// The facade the game's tests script: a running show is handed to a second caller, delayed
// outcomes arrive in their frame, and failures carry the player's text only when scripted.
TEST_F(AdContractTest, TheScriptedFacadeKeepsTheContract) {
  TestSupport::ScriptedAdService ads;
  // A show that really starts takes the next entry: half_time gets After(2), the first free_skin
  // the failure with a text and the second the plain failure. The pre_play call joins the running
  // show and uses up none.
  ads.reward.shows = {TestSupport::AdShow::After(2), TestSupport::AdShow::Fail("No ad"), TestSupport::AdShow::Fail()};
  auto first = ads.RewardAd().Show(AdPlacement("half_time"));
  EXPECT_EQ(ads.RewardAd().Show(AdPlacement("pre_play")), first);  // still running
  Step();
  EXPECT_FALSE(first->IsComplete());
  Step();
  ASSERT_TRUE(first->IsComplete());
  EXPECT_TRUE(first->IsSuccess());
  // The shared operation keeps the placement that started it, even though pre_play asked for it as
  // well.
  EXPECT_EQ(first->Data().Placement(), "half_time");
  EXPECT_TRUE(first->Data().IsRewarded);

  auto told = ads.RewardAd().Show(AdPlacement("free_skin"));  // fails at once, with a text
  ASSERT_TRUE(told->IsComplete());
  EXPECT_FALSE(told->IsSuccess());
  EXPECT_EQ(told->Data().LocalizedErrorMessage, "No ad");
  auto silent = ads.RewardAd().Show(AdPlacement("free_skin"));
  // A finished operation is not handed out again, so the same placement gets a new one here.
  EXPECT_NE(silent, told);
  EXPECT_FALSE(silent->Data().LocalizedErrorMessage.has_value());

  ads.interstitial.shows = {TestSupport::AdShow::Fail()};
  EXPECT_FALSE(ads.InterstitialAd().Show(AdPlacement("game_end"))->IsSuccess());
  EXPECT_TRUE(ads.InterstitialAd().Show(AdPlacement("game_end"))->IsSuccess());  // past the script
  // The journal lists every Show call in order, including pre_play, which started no show of its
  // own.
  EXPECT_EQ(ads.journal, (std::vector<std::string>{"rewarded.Show(half_time)", "rewarded.Show(pre_play)",
                                                   "rewarded.Show(free_skin)", "rewarded.Show(free_skin)",
                                                   "interstitial.Show(game_end)", "interstitial.Show(game_end)"}));
}

}  // namespace
