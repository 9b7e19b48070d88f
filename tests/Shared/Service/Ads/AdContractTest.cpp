#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Json.h"
#include "Shared/Service/Ads/AdPlacement.h"
#include "Shared/Service/Ads/Common/RewardedAdLocalizationFailMessageResolver.h"
#include "Shared/Service/Ads/Extensions.h"
#include "Shared/Service/Ads/RewardedAdFailMessageResolver.h"
#include "Shared/Service/Ads/RewardedAdOperation.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::Service::Ads;

namespace {

class AdContractTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    resources.Write("Localization/en.json", R"({"DefaultStringTableCollection": {
        "rv.no_internet_connection": "Offline", "rv.not_available": "No ad"}})");
  }
  void TearDown() override {
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaLocalAreaNetwork);
  }
  TestSupport::TempResources resources;
};

TEST_F(AdContractTest, ResolversGiveTheTextOfEachReason) {
  Common::RewardedAdLocalizationFailMessageResolver bound;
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
    Engine::Device::SetInternetReachability(reachability);
    EXPECT_EQ(Extensions::ResolveUserMessage(resolver), text);
  }
}

TEST_F(AdContractTest, ThePlacementNamesItselfAndTheOperationKeepsANullTextApartFromAnEmptyOne) {
  EXPECT_EQ(AdPlacement("half_time").ToString(), "[AdPlacement Name=half_time]");
  EXPECT_EQ(AdPlacement("half_time").Name(), "half_time");

  RewardedAdOperation refused("game_end", std::nullopt);
  EXPECT_EQ(Engine::Json::Serialize(refused),
            R"({"placement":"game_end","is_rewarded":false,"is_closed":false,"localized_error_message":null})");
  RewardedAdOperation explained("game_end", "");
  explained.IsClosed = true;
  EXPECT_EQ(Engine::Json::Serialize(explained),
            R"({"placement":"game_end","is_rewarded":false,"is_closed":true,"localized_error_message":""})");
  RewardedAdOperation read;
  Engine::Json::Populate(R"({"placement":"pre_play","is_rewarded":true})", read);
  EXPECT_EQ(read.Placement(), "pre_play");
  EXPECT_TRUE(read.IsRewarded);
  EXPECT_FALSE(read.LocalizedErrorMessage.has_value());
}

}  // namespace
