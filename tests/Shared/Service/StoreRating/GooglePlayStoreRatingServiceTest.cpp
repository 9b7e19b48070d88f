/*
 * Tests the two halves of the store rating: Validate, which weighs the remote rule against the
 * showing count and the level, and Rate, which asks the store for a review flow and then launches
 * it over several frames. One operation stands for a running flow, and further Rate calls return
 * it until it ends. Tests script the store's answers and delays first, call Rate, and then step
 * frames.
 */
#include <gtest/gtest.h>

#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "StoreRatingFixture.h"

using namespace StoreRatingTesting;
using Sdk::Play::ReviewErrorCode;
using Strings = std::vector<std::string>;

namespace {

// Passing needs both shownCount < maxShownCount and level >= afterLevel. The row {3, 2, 4, 4}
// passes with 2 < 3 and 4 >= 4; one more showing or one level less would fail.
TEST_F(StoreRatingTest, TheRulePassesBelowTheLimitFromTheMinimumLevelOn) {
  const struct {
    int maxShownCount, shownCount, afterLevel, level;
    bool passes;
  } cases[] = {
      {0, 0, 1, 5, false},  // a limit of 0 never passes
      {3, 2, 4, 4, true},   // the level equal to the minimum already passes
      {3, 3, 1, 9, false},  // the limit reached
      {3, 0, 5, 4, false},  // below the minimum level
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maxShownCount << ", " << c.shownCount << ", " << c.afterLevel << ", "
                                    << c.level);
    // All rows use the same container, so Validate has to pick up each newly published rule, count
    // and level.
    PublishRule(c.maxShownCount, c.afterLevel);
    shownCount().Set(c.shownCount);
    level().Set(c.level);
    EXPECT_EQ(service().Validate(), c.passes);
  }
}

TEST_F(StoreRatingTest, AMissingRemoteRuleNeverPasses) {
  shownCount().Set(0);
  // A count of 0 and level 50 leave the missing rule as the only cause of failure; the rule (1, 1)
  // published at the end passes with the same values.
  level().Set(50);
  EXPECT_FALSE(service().Validate());
  remote().SetServerValues({{"store_rating_config", R"({"show_popup":)"}});  // unreadable, no default
  remote().FetchAsync(std::chrono::seconds(0));
  remote().ActivateAsync();
  EXPECT_FALSE(service().Validate());
  PublishRule(1, 1);
  EXPECT_TRUE(service().Validate());
}

TEST_F(StoreRatingTest, EachShowingCountsOneAndTheCountOutlivesARestart) {
  service().IncreaseShownCountByOne();
  service().IncreaseShownCountByOne();
  EXPECT_EQ(shownCount().Get(), 2);
  // Reload plays the restart: the count has to come back from the stored preferences.
  Engine::Prefs::Reload();
  EXPECT_EQ(shownCount().Get(), 2);
}

TEST_F(StoreRatingTest, ASecondRateWhileAFlowRunsJoinsIt) {
  auto first = service().Rate();
  // The same pointer comes back before and after the first frame, and the three Rate calls
  // together lead to just one request and one launch.
  EXPECT_EQ(service().Rate(), first);
  Step();
  EXPECT_EQ(service().Rate(), first);
  Step(3);
  ASSERT_TRUE(first->IsComplete());
  EXPECT_TRUE(first->IsSuccess());
  EXPECT_FALSE(first->FailReason().has_value());
  EXPECT_EQ(reviewCalls(), (Strings{"RequestReviewFlow()", "LaunchReviewFlow(1)"}));

  auto second = service().Rate();
  EXPECT_NE(second, first);
  Step(3);
  EXPECT_TRUE(second->IsSuccess());
  // Two calls from the first flow and two from the second: a finished flow is not reused.
  EXPECT_EQ(reviewCalls().size(), 4u);
}

TEST_F(StoreRatingTest, AFailedStepFailsTheFlowWithTheStoresErrorAndTheNextRateStartsAfresh) {
  const struct {
    const char* name;
    ReviewErrorCode request, launch;
    std::string failReason;
    Strings calls;
  } cases[] = {
      {"request refused",
       ReviewErrorCode::PlayStoreNotFound,
       ReviewErrorCode::NoError,
       "requestFlowOperation.Error = PlayStoreNotFound",
       {"RequestReviewFlow()"}},
      {"launch refused",
       ReviewErrorCode::NoError,
       ReviewErrorCode::ErrorLaunchingFlow,
       "launchFlowOperation.Error = ErrorLaunchingFlow",
       {"RequestReviewFlow()", "LaunchReviewFlow(1)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the calls of the previous row, so the list compared below belongs to this flow alone.
    Sdk::Play::ReviewStandIn::Current().Reset();
    review().request.error = c.request;
    review().launch.error = c.launch;
    // The request answers after one frame and the launch after three more, so the flow ends in
    // about four frames and Step(6) covers it. A refused request ends earlier and never reaches
    // the launch.
    review().launch.delayFrames = 3;
    auto failed = service().Rate();
    Step(6);
    ASSERT_TRUE(failed->IsComplete());
    EXPECT_FALSE(failed->IsSuccess());
    EXPECT_EQ(failed->FailReason().value_or(""), c.failReason);
    EXPECT_EQ(reviewCalls(), c.calls);

    // Back to the default answers, so that the retry can succeed.
    review() = {};
    auto retry = service().Rate();
    EXPECT_NE(retry, failed);
    Step(3);
    EXPECT_TRUE(retry->IsSuccess());
  }
}

TEST_F(StoreRatingTest, TheStoreTakesItsTimeAndWhoeverHearsTheEndMayRateAgain) {
  review().request.delayFrames = 30;
  review().launch.delayFrames = 60;
  auto op = service().Rate();
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> next;
  // Rates again from inside the completion event. The service must have let go of the finished
  // flow by then, or `next` would be the same operation as `op`.
  op->SetOnCompleteEvent([&] { next = service().Rate(); });
  // The delays add up to 30 + 60 = 90 frames: after 89 the flow is still open, and two more carry
  // it past the end.
  Step(89);
  EXPECT_FALSE(op->IsComplete());
  EXPECT_EQ(reviewCalls(), (Strings{"RequestReviewFlow()", "LaunchReviewFlow(1)"}));
  Step(2);
  ASSERT_TRUE(op->IsSuccess());
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, op);
  EXPECT_FALSE(next->IsComplete());
}

TEST_F(StoreRatingTest, WithoutARoutineHostTheFlowFailsAtOnceAndLeavesNoFlowBehind) {
  namespace Schedule = Shared::Service::Schedule;
  auto* host = Schedule::SharedRoutineServiceExtensions::RoutineHost();
  Schedule::SharedRoutineServiceExtensions::SetRoutineHost(nullptr);
  auto op = service().Rate();
  // The host is static, so it is put back straight away for the retry below and for later tests.
  Schedule::SharedRoutineServiceExtensions::SetRoutineHost(host);
  // No frame has been stepped: the failure has to be there when Rate returns.
  ASSERT_TRUE(op->IsComplete());
  EXPECT_EQ(op->FailReason().value_or(""), StoreRating::GooglePlayStoreRatingService::kNoRoutineHost);
  EXPECT_TRUE(reviewCalls().empty());
  auto retry = service().Rate();
  Step(3);
  EXPECT_TRUE(retry->IsSuccess());
}

}  // namespace
