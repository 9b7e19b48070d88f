#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../Tracking/TrackingFixture.h"
#include "Platform/Engine/Device.h"
#include "Platform/Sdk/AdQuality/StandIn.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Service/AdQuality/AdQualityService.h"

namespace {

using Sdk::AdQuality::AdQualityInitError;
using Sdk::AdQuality::AdQualityLogLevel;
using Shared::Service::AdQuality::AdQualityService;

class AdQualityServiceTest : public TrackingTest::TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    // The key has to be in the config before Initialize runs, and it comes back as the first
    // argument of the recorded SDK call.
    resources.Write("Config/Config.json", R"({"is_app_key": {"android": "app-key"}})");
    using namespace Shared::Core::IoC;
    BindingTable t;
    t.Row<AdQualityService, Shared::Service::AdQuality::IAdQualityService>(38, {ServiceAttribute()});
    Install(std::move(t));
  }
  void TearDown() override {
    TrackingFixture::TearDown();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
  }
  AdQualityService& service() { return *container->Resolve<AdQualityService>(); }
  Sdk::AdQuality::StandIn& sdk() { return Sdk::AdQuality::StandIn::Current(); }
};

TEST_F(AdQualityServiceTest, StartsOnceWithTheDeviceIdAndTheMediationAppKey) {
  auto operation = service().Initialize();
  // A second call during the start returns the running operation and sends nothing, which is why
  // the expected list holds a single entry.
  EXPECT_EQ(service().Initialize(), operation);
  const std::vector<std::string> expected = {"Initialize(\"app-key\", {\"UserId\":\"" +
                                             Engine::Device::deviceUniqueIdentifier() +
                                             "\",\"TestMode\":false,\"LogLevel\":\"DEBUG\"})"};
  EXPECT_EQ(sdk().calls(), expected);
  EXPECT_FALSE(operation->IsComplete());
  EXPECT_FALSE(service().IsInitialized());
  // The SDK's answer arrives with the next frame; until then neither the operation nor the service
  // counts as started.
  Step();
  EXPECT_TRUE(operation->IsComplete() && operation->IsSuccess());
  EXPECT_TRUE(service().IsInitialized());
  EXPECT_EQ(service().LogTag(), "[AdQuality,LevelPlay]");
}

TEST_F(AdQualityServiceTest, AFailedStartNamesTheErrorAndIsNotRetried) {
  sdk().script().error = AdQualityInitError::NO_NETWORK_CONNECTION;
  sdk().script().errorMessage = "offline";
  auto operation = service().Initialize();
  // The answer needs far fewer than 120 frames; the rest leave room for a second attempt, which
  // the single recorded call rules out.
  Step(120);
  EXPECT_TRUE(operation->IsComplete());
  EXPECT_FALSE(operation->IsSuccess());
  EXPECT_EQ(operation->FailReason(), std::optional<std::string>("NO_NETWORK_CONNECTION - offline"));
  EXPECT_FALSE(service().IsInitialized());
  EXPECT_EQ(sdk().calls().size(), 1u);
}

TEST(AdQualityLogLevelTest, VerboseInADevelopmentBuildDebugOtherwise) {
  EXPECT_EQ(AdQualityService::LogLevelFor(true), AdQualityLogLevel::VERBOSE);
  EXPECT_EQ(static_cast<int>(AdQualityService::LogLevelFor(true)), 5);
  EXPECT_EQ(AdQualityService::LogLevelFor(false), AdQualityLogLevel::DEBUG);
  EXPECT_EQ(static_cast<int>(AdQualityService::LogLevelFor(false)), 4);
}

}  // namespace
