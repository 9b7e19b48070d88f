/*
 * These tests follow a push messaging token from the simulated Firebase SDK to AppsFlyer. The
 * messaging service reports success at once but subscribes and requests its token only after the
 * Firebase service has switched on the shared flag. Each further stage takes a frame, so the tests
 * advance with Step and check what has happened in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Firebase/FirebaseFixture.h"
#include "Shared/Service/Messaging/FirebaseMessagingService.h"

namespace {

class FirebaseMessagingServiceTest : public FirebaseTest::FirebaseFixture {
 protected:
  void SetUp() override {
    FirebaseFixture::SetUp();
    Install();
  }
  std::size_t TokenRequests() const {
    const auto& calls = Sdk::Firebase::StandIn::Current().calls();
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), "FirebaseMessaging.GetTokenAsync()"));
  }
};

TEST_F(FirebaseMessagingServiceTest, NothingHappensBeforeFirebaseIsOnThenTheTokenReachesAppsFlyer) {
  // With a delay of four frames, the three steps below must leave everything untouched.
  firebase().script().dependencyCheck.delayFrames = 4;
  firebase().script().messagingToken = "abc";
  auto op = messagingService().Initialize();
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_TRUE(messagingService().IsInitialized());
  EXPECT_EQ(messagingService().Initialize(), op);
  firebaseService().Initialize();

  Step(3);
  EXPECT_EQ(TokenRequests(), 0u);
  EXPECT_TRUE(Sdk::Firebase::FirebaseMessaging::TokenReceived().Empty());
  EXPECT_TRUE(appsFlyer().calls().empty());

  Step();  // the flag comes on before the routines run
  EXPECT_TRUE(FirebaseFlag::IsEnabled());
  EXPECT_EQ(Sdk::Firebase::FirebaseMessaging::TokenReceived().Count(), 1u);
  EXPECT_EQ(Sdk::Firebase::FirebaseMessaging::MessageReceived().Count(), 1u);
  EXPECT_EQ(TokenRequests(), 0u);
  // The request follows one frame after the subscriptions, and its answer reaches AppsFlyer in the
  // frame after that.
  Step();
  EXPECT_EQ(TokenRequests(), 1u);
  Step();
  EXPECT_EQ(appsFlyer().calls(), std::vector<std::string>{R"(updateServerUninstallToken("abc"))"});
}

TEST_F(FirebaseMessagingServiceTest, RenewedTokensReachAppsFlyerOnTheMainThreadAndEmptyOnesDoNot) {
  firebase().script().messagingToken = "";
  messagingService().Initialize();
  firebaseService().Initialize();
  Step(5);
  // The request did go out, so the missing AppsFlyer call is due to the empty token.
  ASSERT_EQ(TokenRequests(), 1u);
  EXPECT_TRUE(appsFlyer().calls().empty());

  firebase().RenewToken("def", {1, true});
  Step();  // heard on the SDK's thread, handed over
  EXPECT_TRUE(appsFlyer().calls().empty());
  Step();
  EXPECT_EQ(appsFlyer().calls(), std::vector<std::string>{R"(updateServerUninstallToken("def"))"});
}

}  // namespace
