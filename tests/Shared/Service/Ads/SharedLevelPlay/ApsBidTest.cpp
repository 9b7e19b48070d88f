#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../Tracking/TrackingFixture.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Sdk/Ads/IronSource.h"
#include "Platform/Sdk/Aps/StandIn.h"
#include "Shared/Core/Handler/Async/AsyncHandlerChain.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/ApsBannerFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsStaticFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsVideoFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/ApsMrecFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/RV/ApsRewardFetcher.h"
#include "Shared/Service/Aps/ApsExtensions.h"
#include "StoredUsPrivacy.h"
#include "Support/EngineFixture.h"

namespace {

namespace LevelPlay = Shared::Service::Ads::SharedLevelPlay;
using Shared::Entity::Ads::ApsBannerConfig;
using Shared::Entity::Ads::ApsInterstitialConfig;
using Shared::Service::Aps::ApsExtensions;
using Operation = std::shared_ptr<Shared::Core::Async::IAsyncOperation<>>;

// ---- slot records ----

class ApsSlotTest : public TestSupport::EngineTest {
 protected:
  // A 6.1-inch phone or a 10-inch tablet; the device kind is measured once per run.
  void Device(bool tablet) {
    // The size in inches is the pixel diagonal divided by the dpi: about 2577 / 420 = 6.1 for the
    // phone and 3019 / 300 = 10.1 for the tablet. Set it before the first slot conversion of a
    // test.
    Engine::Screen::state().width = tablet ? 1600 : 1080;
    Engine::Screen::state().height = tablet ? 2560 : 2340;
    Engine::Screen::state().dpi = tablet ? 300 : 420;
  }
  // Turns a config that was not made into the text "none", so the table can hold plain strings for
  // both outcomes.
  static std::string Slot(const std::optional<ApsBannerConfig>& c) { return c ? c->ToString() : "none"; }
};

// One row serves both device tests. An id may be absent or empty, and both mean that there is no
// slot for that device.
struct BannerSlotCase {
  std::optional<std::string> tablet;
  std::optional<std::string> phone;
  const char* onPhone;
  const char* onTablet;
};
// A phone slot bids at 320x50 and a tablet slot at 728x90. There is no falling back to the other
// device: the first row has a phone slot, yet a tablet gets none.
const BannerSlotCase kBannerSlots[] = {
    {"", "p", R"({"w":320,"h":50,"id":"p"})", "none"},
    {std::nullopt, "p", R"({"w":320,"h":50,"id":"p"})", "none"},
    {"t", "", "none", R"({"w":728,"h":90,"id":"t"})"},
    {"t", "p", R"({"w":320,"h":50,"id":"p"})", R"({"w":728,"h":90,"id":"t"})"},
    {"", "", "none", "none"},
};

TEST_F(ApsSlotTest, APhoneBidsOnItsSlotOnly) {
  Device(false);
  for (const BannerSlotCase& c : kBannerSlots) {
    EXPECT_EQ(Slot(ApsExtensions::ToApsBannerConfigOrNull(c.tablet, c.phone)), c.onPhone);
    Shared::Entity::Ads::MultipleBannerAdsConfig::AdUnit unit;
    // An absent id is written as an empty string here, so both conversions have to agree on the
    // same row.
    unit.ApsIdTablet = c.tablet.value_or("");
    unit.ApsIdPhone = c.phone.value_or("");
    EXPECT_EQ(Slot(ApsExtensions::ToApsBannerConfig(unit)), c.onPhone);
  }
}

TEST_F(ApsSlotTest, ATabletBidsOnItsSlotOnly) {
  Device(true);
  for (const BannerSlotCase& c : kBannerSlots)
    EXPECT_EQ(Slot(ApsExtensions::ToApsBannerConfigOrNull(c.tablet, c.phone)), c.onTablet);
}

// One filled slot is enough for a config, and the other stays empty in it; two empty slots give no
// config at all.
TEST_F(ApsSlotTest, AnInterstitialUnitNeedsOneOfItsTwoSlots) {
  struct Case {
    const char* staticSlot;
    const char* videoSlot;
    std::optional<std::pair<std::string, std::string>> expected;
  };
  const Case cases[] = {
      {"", "v", std::pair<std::string, std::string>{"", "v"}},
      {"s", "", std::pair<std::string, std::string>{"s", ""}},
      {"s", "v", std::pair<std::string, std::string>{"s", "v"}},
      {"", "", std::nullopt},
  };
  for (const Case& c : cases) {
    Shared::Entity::Ads::MultipleInterstitialAdsConfig::AdUnit unit;
    unit.ApsIdStatic = c.staticSlot;
    unit.ApsIdVideo = c.videoSlot;
    const auto config = ApsExtensions::ToApsInterstitialConfig(unit);
    // Both optionals are known to agree after this check, so the reads of c.expected inside the
    // branch are valid.
    ASSERT_EQ(config.has_value(), c.expected.has_value()) << c.staticSlot << "/" << c.videoSlot;
    if (config) {
      EXPECT_EQ(config->StaticSlotId, c.expected->first);
      EXPECT_EQ(config->VideoSlotId, c.expected->second);
    }
  }
  Sdk::Aps::AdResponse response{"p1", 320, 50, "bid"};
  EXPECT_EQ(ApsExtensions::ToInfoString(response), R"({"pricePoint":"p1","width":320,"height":50,"bidInfo":"bid"})");
}

// ---- bids ----

class ApsBidTest : public TrackingTest::TrackingFixture {
 protected:
  // The base fixture comes first because the rows are installed into the container it provides.
  // The fetchers are bound as concrete types, which lets Get resolve each one directly.
  void SetUp() override {
    TrackingFixture::SetUp();
    using namespace Shared::Core::IoC;
    BindingTable t;
    t.Row<Shared::Repository::Ump::UsPrivacyStringRepository, Shared::Core::Repository::IStringRepository>(
        65, {RepositoryAttribute()});
    t.Row<LevelPlay::RV::ApsRewardFetcher>(140, {ComponentAttribute()});
    t.Row<LevelPlay::Mrec::ApsMrecFetcher>(143, {ComponentAttribute()});
    t.Row<LevelPlay::FS::ApsStaticFetcher>(144, {ComponentAttribute()});
    t.Row<LevelPlay::FS::ApsVideoFetcher>(145, {ComponentAttribute()});
    t.Row<LevelPlay::Banner::ApsBannerFetcher>(146, {ComponentAttribute()});
    Install(std::move(t));
    // Tests answer each request themselves.
    amazon().script().outcome = Sdk::Aps::BidOutcome::NoAnswer;
  }

  template <class T>
  T& Get() {
    return *container->Resolve<T>();
  }
  Sdk::Aps::StandIn& amazon() { return Sdk::Aps::StandIn::Current(); }
  // Needs at least one sent request. The request is returned by value, and answering this copy
  // still completes the fetcher's operation.
  Sdk::Aps::SentRequest Last() { return amazon().requests().back(); }
  // Each fetcher's request for slot "slot", as its caller sends it.
  std::vector<std::pair<const char*, std::function<Operation()>>> Fetchers() {
    // The order matters: the tests below match their tables to it by index, and 2 to 4 must stay
    // the static, banner and mrec fetchers. Building the list sends nothing; each call of an entry
    // does.
    return {
        {"rewarded", [this] { return Get<LevelPlay::RV::ApsRewardFetcher>().Handle("slot"); }},
        {"video", [this] { return Get<LevelPlay::FS::ApsVideoFetcher>().Handle(ApsInterstitialConfig("", "slot")); }},
        {"static", [this] { return Get<LevelPlay::FS::ApsStaticFetcher>().Handle(ApsInterstitialConfig("slot", "")); }},
        {"banner",
         [this] {
           return Get<LevelPlay::Banner::ApsBannerFetcher>().Handle({320, 50, "slot"});
         }},
        {"mrec", [this] { return Get<LevelPlay::Mrec::ApsMrecFetcher>().Handle("slot"); }},
    };
  }
};

TEST_F(ApsBidTest, EachFetcherAsksForItsSlotAndHandsAWinToTheMediationSdk) {
  struct Expected {
    const char* kind;
    int width;
    int height;
    const char* networkData;  // the format the won bid is handed over as
  };
  // Rows follow the order of Fetchers(). The rewarded and the video fetcher send the same kind of
  // request, video at 320x480, and differ only in the format of the data handed over after a win.
  // The static request carries no size.
  const Expected expected[] = {{"video", 320, 480, "rewarded"},
                               {"video", 320, 480, "interstitial"},
                               {"interstitial", 0, 0, "interstitial"},
                               {"banner", 320, 50, "banner"},
                               {"banner", 300, 250, "banner"}};
  auto fetchers = Fetchers();
  for (std::size_t i = 0; i < fetchers.size(); ++i) {
    SCOPED_TRACE(fetchers[i].first);
    // Clears the calls of the previous fetcher, so that the count of one below belongs to this
    // win.
    Sdk::Ads::IronSource::Agent().Reset();
    Operation op = fetchers[i].second();
    Sdk::Aps::SentRequest request = Last();
    EXPECT_EQ(request.kind(), expected[i].kind);
    EXPECT_EQ(request.slotId(), "slot");
    EXPECT_EQ(request.width(), expected[i].width);
    EXPECT_EQ(request.height(), expected[i].height);
    // The operation stays open until the request is answered; the answer then completes it within
    // the same call, without a frame in between.
    EXPECT_FALSE(op->IsComplete());
    Sdk::Aps::AdResponse response;
    request.Succeed(response);
    EXPECT_TRUE(op->IsComplete() && op->IsSuccess());
    ASSERT_EQ(Sdk::Ads::IronSource::Agent().calls().size(), 1u);
    const std::string data = std::string(expected[i].networkData) == "rewarded"
                                 ? Sdk::Aps::APSMediationUtils::GetRewardedNetworkData("slot", response)
                             : std::string(expected[i].networkData) == "interstitial"
                                 ? Sdk::Aps::APSMediationUtils::GetInterstitialNetworkData("slot", response)
                                 : Sdk::Aps::APSMediationUtils::GetBannerNetworkData("slot", response);
    // The network data is passed as one string, so it is dumped as a JSON string to get the same
    // quotes and escapes as the recorded call.
    EXPECT_EQ(Sdk::Ads::IronSource::Agent().calls()[0],
              "setNetworkData(\"APS\", " + Engine::Json::Dump(Engine::JsonValue(data)) + ")");
  }
}

TEST_F(ApsBidTest, FailuresReportCodeAndMessageAndTheVideoBidNothing) {
  // The reason is the code and message joined, as in "3 - No fill". Index 1, the video fetcher,
  // fails with an empty text, although the rewarded fetcher at index 0 sends the same kind of
  // request and does report the error.
  const char* const errorTexts[] = {"3 - No fill", "", "3 - No fill", "3 - No fill", "3 - No fill"};
  auto fetchers = Fetchers();
  for (std::size_t i = 0; i < fetchers.size(); ++i) {
    SCOPED_TRACE(fetchers[i].first);
    Operation op = fetchers[i].second();
    Last().FailWithError({3, "No fill"});
    EXPECT_TRUE(op->IsComplete() && !op->IsSuccess());
    EXPECT_EQ(op->FailReason(), std::optional<std::string>(errorTexts[i]));
  }
  // The plain failure of the display requests carries its message.
  for (std::size_t i : {2u, 3u, 4u}) {
    // This failure comes with a text and no code, so the reason is "timeout" with nothing in front
    // of it.
    Operation op = fetchers[i].second();
    Last().Fail("timeout");
    EXPECT_EQ(op->FailReason(), std::optional<std::string>("timeout")) << fetchers[i].first;
  }
  EXPECT_TRUE(Sdk::Ads::IronSource::Agent().calls().empty()) << "a lost bid hands nothing over";
}

TEST_F(ApsBidTest, OnlyAStoredUsPrivacyStringIsSentAsATarget) {
  for (const char* stored : {"", "1YNN", "1YYN"}) {
    AdsTesting::StoreUsPrivacy(stored);
    for (auto& [name, fetch] : Fetchers()) {
      SCOPED_TRACE(std::string(name) + " with \"" + stored + "\"");
      fetch();
      const auto& targets = Last().customTargets();
      // With nothing stored, the request has no target at all, rather than a us_privacy entry with
      // an empty value.
      if (*stored == '\0') {
        EXPECT_TRUE(targets.empty());
      } else {
        EXPECT_EQ(targets, (std::map<std::string, std::string>{{"us_privacy", stored}}));
      }
    }
  }
}

TEST_F(ApsBidTest, EmptySlotsFailAtOnceExceptTheMrecs) {
  // The other slot is filled in both configs, so the failure comes from the slot the fetcher
  // itself uses, and the reason names that slot.
  Operation video = Get<LevelPlay::FS::ApsVideoFetcher>().Handle(ApsInterstitialConfig("s", ""));
  Operation still = Get<LevelPlay::FS::ApsStaticFetcher>().Handle(ApsInterstitialConfig("", "v"));
  EXPECT_EQ(video->FailReason(), std::optional<std::string>("string.IsNullOrEmpty(config.VideoSlotId)"));
  EXPECT_EQ(still->FailReason(), std::optional<std::string>("string.IsNullOrEmpty(config.StaticSlotId)"));
  // Both fetchers refuse before sending; the mrec fetcher below passes the empty slot on, which
  // makes its request the first one.
  EXPECT_TRUE(amazon().requests().empty());
  Operation mrec = Get<LevelPlay::Mrec::ApsMrecFetcher>().Handle("");
  ASSERT_EQ(amazon().requests().size(), 1u);
  EXPECT_EQ(Last().slotId(), "");
  EXPECT_FALSE(mrec->IsComplete()) << "Amazon's answer decides";
}

// The interstitial unit's bid: the video request first, the static one only when it failed.
TEST_F(ApsBidTest, TheInterstitialChainAsksForTheStaticBidOnlyAfterAFailedVideoBid) {
  using Chain = Shared::Core::Handler::Async::SuccessStopAsyncHandlerChain<ApsInterstitialConfig>;
  // Handlers are tried in this order, and the chain stops at the first success.
  Chain chain({&Get<LevelPlay::FS::ApsVideoFetcher>(), &Get<LevelPlay::FS::ApsStaticFetcher>()});

  // No video slot: the video step fails at once and the static request goes out in the same call.
  Operation staticOnly = chain.Handle(ApsInterstitialConfig("s", ""));
  ASSERT_EQ(amazon().requests().size(), 1u);
  EXPECT_EQ(Last().kind(), "interstitial");
  Last().Succeed({});
  // The chain notices a finished bid when it is next stepped, so the static answer needs one more
  // frame to complete the whole operation.
  Step();
  EXPECT_TRUE(staticOnly->IsComplete() && staticOnly->IsSuccess());

  // A video win ends the chain: no static request, however long it runs.
  Operation videoWin = chain.Handle(ApsInterstitialConfig("s", "v"));
  // The request count runs on through the test: one from the static-only part and one for this
  // video bid.
  ASSERT_EQ(amazon().requests().size(), 2u);
  EXPECT_EQ(Last().kind(), "video");
  Last().Succeed({});
  Step(10);
  EXPECT_EQ(amazon().requests().size(), 2u);
  EXPECT_TRUE(videoWin->IsComplete() && videoWin->IsSuccess());

  // A lost video bid: the static request follows at the chain's next check.
  Operation videoLost = chain.Handle(ApsInterstitialConfig("s", "v"));
  Last().FailWithError({3, "No fill"});
  Step();
  // The third request was the lost video bid and the fourth is the static one that replaces it.
  ASSERT_EQ(amazon().requests().size(), 4u);
  EXPECT_EQ(Last().kind(), "interstitial");
  Last().FailWithError({3, "No fill"});
  Step();
  // The chain as a whole fails here because its last handler has lost as well.
  EXPECT_TRUE(videoLost->IsComplete() && !videoLost->IsSuccess());
}

}  // namespace
