// The game's ad rules over a project container, as the ad services and the remove-ads offer
// consult them: the banner chain, the interstitial show chain and its peek chain, all built from
// their markers in binding order.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Scripts/Service/Ads/BannerShowStartLevelValidator.h"
#include "Scripts/Service/Ads/BannerValidator.h"
#include "Scripts/Service/Ads/InterstitialLoadValidator.h"
#include "Scripts/Service/Ads/InterstitialShowIntervalValidator.h"
#include "Scripts/Service/Ads/InterstitialShowPlacementSpaceValidator.h"
#include "Scripts/Service/Ads/InterstitialShowPremiumValidator.h"
#include "Scripts/Service/Ads/InterstitialShowStartLevelValidator.h"
#include "Scripts/Service/Ads/RewardedAdMessageResolver.h"
#include "Shared/Core/Validator/ValidatorChain.h"
#include "Shared/Repository/Ads/InterstitialAdRepository.h"
#include "Shared/Service/Ads/Validator/IBannerValidator.h"
#include "Shared/Service/Ads/Validator/InterstitialShowPeekChain.h"
#include "Shared/Service/Tracking/TrackingFixture.h"

namespace {

namespace Rules = Service::Ads;
namespace Markers = Shared::Service::Ads::Validator;
using BannerChain = Shared::Core::Validator::ValidatorChain<>;
using ShowChain = Shared::Core::Validator::ValidatorChain<const std::string&>;
using namespace std::chrono_literals;

// Holds real rules in a container, over two remote records that a test gives as JSON text. A test
// calls Install or InstallShowRules first, then sets the level, the premium state and the last
// close through the helpers, which all resolve from that container.
class AdRulesTest : public TrackingTest::TrackingFixture {
 protected:
  // The remote banner and interstitial records; "null" stands for a record missing entirely.
  void Install(const std::string& banner, const std::string& interstitial) {
    // Local defaults: level 1, premium off and no stored interstitial close. A test that sets
    // nothing more starts from there.
    resources.Write("Repository/RepositoryConfigurations.json",
                    R"({"Shared.Repository.Tracking.GameStartCountRepository": {"name": "game_start_count", )"
                    R"("default_value": "0"},)"
                    R"("Shared.Repository.Level.LevelRepository": {"name": "level", "default_value": "1"},)"
                    R"("Shared.Repository.Premium.PremiumEnableRepository": {"name": "premium_enable", )"
                    R"("default_value": "false"},)"
                    R"("Shared.Repository.Ads.InterstitialAdRepository": {"name": "interstitial_ad", )"
                    R"("default_value": "null"}})");
    // A default value is text that itself holds JSON, so each record is dumped as a JSON string
    // with its quotes escaped. Pasted in raw, {"is_first_show_level":3} would become a nested
    // object instead of a string.
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    R"({"Shared.Repository.Ads.BannerConfigRepository": {"name": "banner_config", "default_value": )" +
                        Engine::Json::Dump(Engine::JsonValue(banner)) +
                        R"(}, "Shared.Repository.Ads.InterstitialConfigRepository": {"name": "interstitial_config", )"
                        R"("default_value": )" +
                        Engine::Json::Dump(Engine::JsonValue(interstitial)) + "}}");
    // The configuration files have just been rewritten, so the static repository state is dropped
    // before the new bindings are installed.
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();

    using namespace Shared::Core::IoC;
    namespace Repos = Shared::Repository;
    using Shared::Core::Validator::IValidator;
    BindingTable t;
    // Rows are added in ascending rank. For the rules this matters: the order interval, spacing,
    // premium, start level (118 to 121) is the order in which the chains are expected to ask them.
    t.Row<Repos::Premium::PremiumEnableRepository>(77, {RepositoryAttribute()});
    t.Row<Repos::Level::LevelRepository>(97, {RepositoryAttribute()});
    t.Row<Repos::Ads::BannerConfigRepository>(101, {RepositoryAttribute()});
    t.Row<Repos::Ads::InterstitialAdRepository>(103, {RepositoryAttribute()});
    t.Row<Repos::Ads::InterstitialConfigRepository>(104, {RepositoryAttribute()});
    t.Row<Rules::BannerShowStartLevelValidator, Markers::IBannerValidator, IValidator<>>(115, {ComponentAttribute()});
    t.Row<Rules::BannerValidator, Markers::IBannerValidator, IValidator<>>(116, {ComponentAttribute()});
    // Bound without the banner marker, so the banner chain, which is collected by that marker,
    // does not include it.
    t.Row<Rules::InterstitialLoadValidator, IValidator<>>(117, {ComponentAttribute()});
    ShowRow<Rules::InterstitialShowIntervalValidator>(t, 118);
    ShowRow<Rules::InterstitialShowPlacementSpaceValidator>(t, 119);
    ShowRow<Rules::InterstitialShowPremiumValidator>(t, 120);
    ShowRow<Rules::InterstitialShowStartLevelValidator>(t, 121);
    // The two-string Install hides the fixture's own one, so the base call has to be qualified.
    TrackingFixture::Install(std::move(t));
  }
  // Binds one rule under both the show marker and the peek marker. The two chains then hold the
  // same instance, so a peek reads the very counter that a show moves.
  template <class Impl>
  static void ShowRow(Shared::Core::IoC::BindingTable& t, int rank) {
    t.Row<Impl, Markers::IPlacementValidator, Markers::IInterstitialShowValidator, Markers::IInterstitialShowPeek>(
        rank, {Shared::Core::IoC::ComponentAttribute()});
  }
  // First show level 1, every `levelSpace`-th request, the given interval; level 5.
  void InstallShowRules(int levelSpace, int interval = 0) {
    // For a spacing of 3 and an interval of 30 the second record reads
    // {"is_first_show_level":1,"is_show_after_level":3,"time_interval":30}.
    Install(R"({"is_first_show_level":1})", R"({"is_first_show_level":1,"is_show_after_level":)" +
                                                std::to_string(levelSpace) + R"(,"time_interval":)" +
                                                std::to_string(interval) + "}");
    // Has to follow Install, which provides the container that the level repository comes from.
    // Level 5 clears the start level of 1, so the other rules decide.
    Level(5);
  }

  // T must be bound in the installed table, since the resolved pointer is dereferenced directly.
  template <class T>
  T& Get() {
    return *container->Resolve<T>();
  }
  void Level(int level) { Get<Shared::Repository::Level::LevelRepository>().Set(level); }
  void Premium(bool on) { Get<Shared::Repository::Premium::PremiumEnableRepository>().Set(on); }
  // A negative span stores a close that lies in the future.
  void ClosedAgo(Engine::Clock::Duration ago) {
    Get<Shared::Repository::Ads::InterstitialAdRepository>().Save({Engine::Clock::LocalNow() - ago, {}});
  }
  int Counter() { return Get<Rules::InterstitialShowPlacementSpaceValidator>().levelCount(); }
  // Each call builds a new chain, but the rules in it belong to the container, so the spacing
  // counter carries over from one call to the next.
  ShowChain Shows() { return ShowChain::CreateChainFromType<Markers::IInterstitialShowValidator>(); }
  Markers::InterstitialShowPeekChain Peeks() { return Markers::InterstitialShowPeekChain::CreateChain(); }
};

TEST_F(AdRulesTest, ChainsAskTheirRulesInBindingOrder) {
  InstallShowRules(1);
  BannerChain banner = BannerChain::CreateChainFromType<Markers::IBannerValidator>();
  ASSERT_EQ(banner.Validators().size(), 2u);
  // The chain holds base pointers, so the rule's address is converted to the same base before the
  // two are compared.
  EXPECT_EQ(banner.Validators()[0],
            static_cast<Shared::Core::Validator::IValidator<>*>(&Get<Rules::BannerShowStartLevelValidator>()));
  EXPECT_EQ(banner.Validators()[1],
            static_cast<Shared::Core::Validator::IValidator<>*>(&Get<Rules::BannerValidator>()));
  const ShowChain shows = Shows();
  const std::vector<Markers::IPlacementValidator*> showOrder = {
      &Get<Rules::InterstitialShowIntervalValidator>(), &Get<Rules::InterstitialShowPlacementSpaceValidator>(),
      &Get<Rules::InterstitialShowPremiumValidator>(), &Get<Rules::InterstitialShowStartLevelValidator>()};
  EXPECT_EQ(shows.Validators(), showOrder);
  const std::vector<Markers::IInterstitialShowPeek*> peekOrder = {
      &Get<Rules::InterstitialShowIntervalValidator>(), &Get<Rules::InterstitialShowPlacementSpaceValidator>(),
      &Get<Rules::InterstitialShowPremiumValidator>(), &Get<Rules::InterstitialShowStartLevelValidator>()};
  EXPECT_EQ(Peeks().Rules(), peekOrder);
}

TEST_F(AdRulesTest, TheBannerShowsFromItsStartLevelAndNeverInAPremiumPeriod) {
  Install(R"({"is_first_show_level":3})", R"({"is_first_show_level":3,"is_show_after_level":1,"time_interval":0})");
  // One chain serves all the cases below, so its rules must read the level and the premium state
  // at each Validate call, not when the chain is built.
  BannerChain banner = BannerChain::CreateChainFromType<Markers::IBannerValidator>();
  struct Case {
    int level;
    bool premium;
    bool shows;
  };
  // Level 3 equals the threshold and passes, while 2 falls one short. With premium on, level 3 is
  // refused although the level alone would do.
  for (const Case& c : {Case{3, false, true}, Case{2, false, false}, Case{20, false, true}, Case{3, true, false},
                        Case{2, true, false}}) {
    Level(c.level);
    Premium(c.premium);
    EXPECT_EQ(banner.Validate(), c.shows) << "level " << c.level << (c.premium ? " premium" : "");
    // Loading interstitials depends on premium but not on the level: at level 2 without premium
    // the banner is refused and loading is still allowed.
    EXPECT_EQ(Get<Rules::InterstitialLoadValidator>().Validate(), !c.premium);
  }
}

TEST_F(AdRulesTest, SpacingPassesTheFirstRequestOfARunThenEveryNth) {
  InstallShowRules(3);
  // The counter starts far above the spacing, which is why the first request passes. That pass
  // resets it to 0; requests two and three bring it to 1 and 2 and are refused, and request four
  // reaches 3, passes and resets it again.
  EXPECT_EQ(Counter(), 1000);
  std::vector<bool> answers;
  for (int i = 0; i < 7; ++i) answers.push_back(Shows().Validate("game_end"));
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false, true, false, false, true}));
}

TEST_F(AdRulesTest, OnlyTheFourGamePlacementsAreCountedAndOnlyThoseCanPass) {
  // A spacing of 0 is met at once, and no close is stored, so the placement alone decides the
  // answers here.
  InstallShowRules(0);
  for (const char* placement : {"half_time", "pre_play", "game_end", "game_end_continue"})
    EXPECT_TRUE(Shows().Validate(placement)) << placement;
  // Taken after the accepted requests, so any change seen at the end would come from the
  // placements that are refused, the empty one included.
  const int counter = Counter();
  for (const char* placement : {"free_skin", "shop_skin", ""}) {
    EXPECT_FALSE(Shows().Validate(placement)) << placement;
    EXPECT_FALSE(Peeks().Peek(placement)) << placement;
  }
  EXPECT_EQ(Counter(), counter);
}

TEST_F(AdRulesTest, TheIntervalRuleCountsFromTheLastCloseAndPassesWhenNoneWasStored) {
  InstallShowRules(0, 30);
  // The rule is asked on its own, outside the chain, so the spacing counter cannot affect the
  // answer.
  auto& interval = Get<Rules::InterstitialShowIntervalValidator>();
  EXPECT_TRUE(interval.Validate("game_end")) << "no interstitial ever closed";
  struct Case {
    Engine::Clock::Duration ago;
    bool passes;
  };
  // The interval is 30 seconds and its end is inclusive: 10 fails, while 30 and 31 pass. A close
  // 10 seconds in the future gives a negative elapsed time and is refused as well.
  for (const Case& c : {Case{10s, false}, Case{30s, true}, Case{31s, true}, Case{-10s, false}}) {
    ClosedAgo(c.ago);
    EXPECT_EQ(interval.Validate("game_end"), c.passes)
        << std::chrono::duration_cast<std::chrono::seconds>(c.ago).count() << " s ago";
  }
}

TEST_F(AdRulesTest, ARuleBeforeTheSpacingRuleThatRefusesLeavesTheCounterAlone) {
  InstallShowRules(2, 30);
  // This request uses up the free first pass and leaves the counter at 0, a known start for the
  // steps below.
  ASSERT_TRUE(Shows().Validate("game_end"));
  ASSERT_EQ(Counter(), 0);
  // Five seconds is inside the 30 second interval, and the interval rule comes ahead of the
  // spacing rule, so the chain stops before anything is counted.
  ClosedAgo(5s);
  const int counter = Counter();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shows().Validate("game_end"));
  EXPECT_EQ(Counter(), counter) << "the interval rule refused first";

  // Rules after it may still refuse once the counter has passed and been reset.
  ClosedAgo(60s);
  // Premium is asked after spacing. With a spacing of 2, the first request below moves the counter
  // from 0 to 1 and spacing refuses it. The second reaches 2, which resets the counter to 0, and
  // only then does premium refuse, so that pass is spent without a show.
  Premium(true);
  EXPECT_FALSE(Shows().Validate("game_end"));
  EXPECT_EQ(Counter(), 1);
  EXPECT_FALSE(Shows().Validate("game_end")) << "the spacing rule passed, the premium rule refused";
  EXPECT_EQ(Counter(), 0);
}

TEST_F(AdRulesTest, APeekAnswersAsTheShowWouldWithoutMovingTheCounter) {
  InstallShowRules(3);
  // Six requests at a spacing of 3 cover two rounds of pass, refuse, refuse, so the peek is
  // compared with the show in each counter state.
  for (int request = 0; request < 6; ++request) {
    const int counter = Counter();
    const bool peeked = Peeks().Peek("half_time");
    EXPECT_EQ(Peeks().Peek("half_time"), peeked);
    EXPECT_EQ(Counter(), counter) << "a peek never counts";
    // The show comes last in each round because it is the call that moves the counter on.
    EXPECT_EQ(Shows().Validate("half_time"), peeked) << "request " << request;
  }
  // After six requests the counter stands at 2, so spacing would let the next one through; the
  // refusal comes from premium.
  Premium(true);
  EXPECT_FALSE(Peeks().Peek("half_time"));
}

// The game asks the offer check and then the show for every interstitial it wants; with the
// offer check peeking, spacing 2 shows on every second request.
TEST_F(AdRulesTest, OfferCheckAndShowPerRequestWithSpacingTwoShowEverySecondRequest) {
  InstallShowRules(2);
  std::vector<bool> shown;
  for (int request = 0; request < 6; ++request) {
    // The answer is dropped; what matters is that the call leaves the counter alone. If it counted
    // too, each request would move the counter twice and the alternating result would break.
    Peeks().Peek("game_end");
    shown.push_back(Shows().Validate("game_end"));
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(AdRulesTest, AMissingRemoteRecordReadsAsThresholdZero) {
  Install("null", "null");
  // These are edge values for thresholds of zero: level 0 reaches a start level of 0, a close just
  // now satisfies an interval of 0, and a spacing of 0 lets three requests in a row pass.
  Level(0);
  ClosedAgo(0s);
  EXPECT_TRUE(BannerChain::CreateChainFromType<Markers::IBannerValidator>().Validate());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shows().Validate("pre_play"));
  EXPECT_TRUE(Peeks().Peek("pre_play"));
}

TEST(RewardedAdMessageResolverTest, FixedTextsPerReason) {
  using Shared::Service::Ads::RewardedAdShowFailReason;
  Rules::RewardedAdMessageResolver resolver;
  // The second argument does not show up in any of the results, and NotAvailable and Other share
  // one text.
  EXPECT_EQ(resolver.Resolve(RewardedAdShowFailReason::NoInternetConnection, "x"), "No Internet Connection!");
  EXPECT_EQ(resolver.Resolve(RewardedAdShowFailReason::NotAvailable, "x"), "No Video Ads!");
  EXPECT_EQ(resolver.Resolve(RewardedAdShowFailReason::Other, "x"), "No Video Ads!");
}

}  // namespace
