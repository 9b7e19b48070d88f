#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Sdk/Play/ReviewManager.h"
#include "Platform/Sdk/Play/ReviewStandIn.h"
#include "Platform/Sdk/Scenario.h"
#include "Support/EngineFixture.h"

using Sdk::Play::ReviewErrorCode;
using Sdk::Play::ReviewManager;
using Sdk::Play::ReviewStandIn;
using Strings = std::vector<std::string>;

namespace {

class ReviewStandInTest : public TestSupport::EngineTest {
 protected:
  ReviewStandIn::Script& script() { return ReviewStandIn::Current().script(); }
};

TEST_F(ReviewStandInTest, ByDefaultARequestAndItsLaunchEachSucceedOnTheNextFrame) {
  ReviewManager manager;
  auto request = manager.RequestReviewFlow();
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(request->IsSuccessful());
  Step();
  ASSERT_TRUE(request->IsSuccessful());
  auto launch = manager.LaunchReviewFlow(request->GetResult());
  Step();
  EXPECT_TRUE(launch->IsSuccessful());
  EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
  // The logged 1 belongs to the info that the first request granted.
  EXPECT_EQ(ReviewStandIn::Current().calls(), (Strings{"RequestReviewFlow()", "LaunchReviewFlow(1)"}));
}

TEST_F(ReviewStandInTest, ScriptedDelaysAndErrorsAndInfosNoRequestGranted) {
  // The request and the launch are scripted apart: the delay of 3 holds back only the request, and
  // the launch still answers after one frame.
  script().request.delayFrames = 3;
  script().launch.error = ReviewErrorCode::ErrorLaunchingFlow;
  ReviewManager manager;
  auto request = manager.RequestReviewFlow();
  Step(2);
  EXPECT_FALSE(request->IsDone());
  Step();
  ASSERT_TRUE(request->IsSuccessful());
  auto launch = manager.LaunchReviewFlow(request->GetResult());
  Step();
  EXPECT_TRUE(launch->IsDone());
  EXPECT_FALSE(launch->IsSuccessful());
  EXPECT_EQ(launch->Error(), ReviewErrorCode::ErrorLaunchingFlow);

  // Clearing the script also drops the launch error set above. Left in place, it would give the
  // same ErrorLaunchingFlow as the two launches below and hide whether their infos were refused.
  script() = {};
  script().request.error = ReviewErrorCode::PlayStoreNotFound;
  auto refused = manager.RequestReviewFlow();
  Step();
  EXPECT_EQ(refused->Error(), ReviewErrorCode::PlayStoreNotFound);
  // Neither a refused request's info nor a made-up one can be launched.
  auto fromRefused = manager.LaunchReviewFlow(refused->GetResult());
  // The 7 is an info that no request in this test returned.
  auto madeUp = manager.LaunchReviewFlow(Sdk::Play::PlayReviewInfo{7});
  Step();
  EXPECT_EQ(fromRefused->Error(), ReviewErrorCode::ErrorLaunchingFlow);
  EXPECT_EQ(madeUp->Error(), ReviewErrorCode::ErrorLaunchingFlow);
}

TEST_F(ReviewStandInTest, TheScenarioSectionScriptsBothStepsAndRejectsUnknownFields) {
  Sdk::Scenario::Apply(Engine::JsonValue::parse(R"({"playreview": {"request": {"delayFrames": 5},
                                                     "launch": {"error": "PlayStoreNotFound"}}})"));
  EXPECT_EQ(script().request.delayFrames, 5);
  // The request section names only a delay, so its error keeps the default.
  EXPECT_EQ(script().request.error, ReviewErrorCode::NoError);
  EXPECT_EQ(script().launch.error, ReviewErrorCode::PlayStoreNotFound);
  EXPECT_THROW(Sdk::Scenario::Apply(Engine::JsonValue::parse(R"({"playreview": {"rating": 5}})")), Engine::JsonError);
  EXPECT_THROW(Sdk::Scenario::Apply(Engine::JsonValue::parse(R"({"playreview": {"launch": {"error": "Later"}}})")),
               Engine::JsonError);
  // Both rejected scenarios leave the value of the first one in force.
  EXPECT_EQ(script().request.delayFrames, 5);
}

}  // namespace
