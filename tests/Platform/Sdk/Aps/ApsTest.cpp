/*
 * Tests banner bid requests in two ways: the test answers pending requests by hand, or the script
 * answers them after a delay. Send builds a request, attaches a handler for each of the three
 * outcomes and loads it; the handlers add one line to `heard`, whose order is the order of the
 * answers. The last part checks the JSON that hands a won bid to the mediation layer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Sdk/Aps/StandIn.h"
#include "Support/EngineFixture.h"

using namespace Sdk::Aps;

namespace {

class ApsTest : public TestSupport::EngineTest {
 protected:
  // A banner request whose outcome lands in `heard`; the request itself is dropped at once, as
  // the callers do.
  void Send(const std::string& slot) {
    // This local object is gone when Send returns, often frames before the answer, so the pending
    // request must live on elsewhere. For the same reason the handlers take `slot` by value.
    APSBannerAdRequest request(320, 50, slot, AdNetworkInfo(ApsAdNetwork::LEVEL_PLAY));
    request.PutCustomTarget("us_privacy", "1YNN");
    request.onSuccess += [this, slot](const AdResponse& r) {
      heard.push_back(slot + " won " + r.GetPricePoint() + " " + std::to_string(r.GetWidth()));
    };
    request.onFailedWithError += [this, slot](const AdError& e) {
      heard.push_back(slot + " error " + std::to_string(e.GetCode()) + " " + e.GetMessage());
    };
    request.onFailed += [this, slot](const std::string& m) { heard.push_back(slot + " failed " + m); };
    request.LoadAd();
  }

  StandIn& sdk = StandIn::Current();
  std::vector<std::string> heard;
};

TEST_F(ApsTest, TestsFindRequestsBySlotAndOrderAndAnswerThem) {
  // NoAnswer leaves the requests open for the test to answer; the 100 frames below show that they
  // do not time out by themselves.
  sdk.script().outcome = BidOutcome::NoAnswer;
  Send("a");
  Send("b");
  Send("a");
  Step(100);
  EXPECT_TRUE(heard.empty()) << "left pending";
  EXPECT_EQ(sdk.PendingCount("a"), 2u);
  // The second argument is a zero-based position among the slot's requests. Two were sent for "a",
  // so 1 exists and 2 does not.
  ASSERT_TRUE(sdk.Find("a", 1));
  EXPECT_FALSE(sdk.Find("a", 2));
  EXPECT_FALSE(sdk.Find("c"));
  EXPECT_EQ(sdk.Find("b")->customTargets().at("us_privacy"), "1YNN");
  EXPECT_EQ(sdk.Find("b")->kind(), "banner");

  // Answering position 1 before position 0 shows that the requests of one slot are independent of
  // each other.
  sdk.Find("a", 1)->FailWithError({3, "no bid"});
  sdk.Find("b")->Succeed({"p1", 320, 50, "info"});
  sdk.Find("a")->Fail("timeout");
  // Find still returns an answered request, while PendingCount no longer counts it. The second
  // answer is dropped, so `heard` has three entries and not four.
  sdk.Find("a")->Succeed({});  // answered already
  EXPECT_EQ(heard, (std::vector<std::string>{"a error 3 no bid", "b won p1 320", "a failed timeout"}));
  EXPECT_EQ(sdk.PendingCount("a"), 0u);
  EXPECT_EQ(sdk.calls()[0], R"(LoadAd("banner", 320, 50, "a", {"us_privacy":"1YNN"}))");
}

TEST_F(ApsTest, WithoutATestTheScriptAnswersEveryRequest) {
  Amazon::Initialize("app");
  sdk.script().delivery.delayFrames = 2;
  Send("a");
  Step();
  EXPECT_TRUE(heard.empty());
  Step();
  // Request "a" has been answered by now, so the change affects just "b". The empty delivery
  // restores the default, which answers after one frame.
  sdk.script().outcome = BidOutcome::Error;
  sdk.script().delivery = {};
  Send("b");
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a won standin_price 320", "b error 1 No bid"}));
  EXPECT_EQ(sdk.calls()[0], R"(Initialize("app"))");

  // Each format's network data names the slot and the bid.
  const std::string data = APSMediationUtils::GetBannerNetworkData("a", {"p", 320, 50, "bid"});
  EXPECT_EQ(data, R"({"banner":{"uuid":"a","pricePoint":"p","width":320,"height":50,"bidInfo":"bid"}})");
  // Slot and bid are the same in both calls, so the difference must come from the ad format.
  EXPECT_NE(APSMediationUtils::GetRewardedNetworkData("a", {}), APSMediationUtils::GetInterstitialNetworkData("a", {}));
  EXPECT_EQ(APSMediationUtils::APS_IRON_SOURCE_NETWORK_KEY, "APS");
}

}  // namespace
