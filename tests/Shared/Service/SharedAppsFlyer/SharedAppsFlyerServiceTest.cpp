#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneObject.h"
#include "Shared/Service/AttributionFixture.h"
#include "Shared/Service/SharedAppsFlyer/AppsFlyerObjectScript.h"
#include "Shared/Service/SharedAppsFlyer/SharedAppsFlyerService.h"

namespace {

using Shared::Service::SharedAppsFlyer::AppsFlyerObjectScript;
using Shared::Service::SharedAppsFlyer::SharedAppsFlyerService;
using Shared::Service::Ump::UmpFlag;
using Calls = std::vector<std::string>;

class SharedAppsFlyerServiceTest : public AttributionTest::AttributionFixture {
 protected:
  // Only the service itself is bound. Consent is not set here, so each test chooses the moment at
  // which it ends.
  void SetUp() override {
    AttributionFixture::SetUp();
    using namespace Shared::Core::IoC;
    BindingTable t;
    t.Row<SharedAppsFlyerService, Shared::Service::SharedAppsFlyer::IAppsFlyerService,
          Shared::Core::Handler::Routine::Initializable::IInitializable>(12, {ServiceAttribute()});
    Install(std::move(t));
  }

  SharedAppsFlyerService& service() { return *container->Resolve<SharedAppsFlyerService>(); }
  // Counts exact matches over the whole list, which reveals a second start that a look at the last
  // call would miss.
  long StartCount() { return std::count(appsFlyer().calls().begin(), appsFlyer().calls().end(), "startSDK()"); }
};

// The order is part of what is tested. The scene-load test uses index 1, the initSDK call, on its
// own, so that entry has to keep its place.
const Calls kFirstFrame = {"setIsDebug(false)", R"(initSDK("af-dev-key", "", true))",
                           R"(setCustomerUserId("device-7"))", "enableTCFDataCollection(true)"};

TEST_F(SharedAppsFlyerServiceTest, TheFirstFrameInitialisesInOrderAndTheSdkStartsOnceAfterConsent) {
  auto op = service().Initialize();
  // A repeated Initialize hands back the running operation and does not begin a second one.
  EXPECT_EQ(service().Initialize(), op);
  EXPECT_TRUE(service().IsInitialized());
  Engine::SceneObject* host = Engine::Scene::Find("AppsFlyerObject");
  ASSERT_NE(host, nullptr);
  EXPECT_NE(host->GetComponent<AppsFlyerObjectScript>(), nullptr);
  // The host exists already, but no SDK call is made before the first frame.
  EXPECT_TRUE(appsFlyer().calls().empty());

  Step();
  EXPECT_EQ(appsFlyer().calls(), kFirstFrame);
  // One subscriber on each event shows that the two response handlers were attached once by the
  // first frame.
  EXPECT_EQ(Sdk::AppsFlyer::AppsFlyer::OnRequestResponse().Count(), 1u);
  EXPECT_EQ(Sdk::AppsFlyer::AppsFlyer::OnInAppResponse().Count(), 1u);

  Step(30);  // consent still running
  EXPECT_EQ(appsFlyer().calls(), kFirstFrame);

  UmpFlag::SetIsUmpReady(true);
  Step();
  EXPECT_EQ(appsFlyer().calls().back(), "startSDK()");
  EXPECT_TRUE(appsFlyer().started());
  Step(30);  // the start's response arrives and changes nothing
  EXPECT_EQ(StartCount(), 1);
  EXPECT_FALSE(op->IsComplete());  // a Free task's operation: nothing waits for it
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

// With consent already given, the first frame makes the four set-up calls and then the start as
// the fifth, so the start never overtakes the set-up.
TEST_F(SharedAppsFlyerServiceTest, ConsentThatEndedBeforeTheFirstFrameStartsTheSdkInThatFrame) {
  UmpFlag::SetIsUmpReady(true);
  service().Initialize();
  Step();
  Calls expected = kFirstFrame;
  expected.push_back("startSDK()");
  EXPECT_EQ(appsFlyer().calls(), expected);
}

TEST_F(SharedAppsFlyerServiceTest, TheHostOutlivesASceneLoadAndStillStartsTheSdk) {
  service().Initialize();
  Step();
  // The set-up was done in the old scene. Finding the host by name after the load shows that it
  // was kept, and the single initSDK call checked at the end shows that it was not set up again.
  Engine::Scene::Load("Home");
  Step(2);
  ASSERT_EQ(Engine::Scene::activeName(), "Home");
  Engine::SceneObject* host = Engine::Scene::Find("AppsFlyerObject");
  ASSERT_NE(host, nullptr);
  EXPECT_NE(host->GetComponent<AppsFlyerObjectScript>(), nullptr);

  UmpFlag::SetIsUmpReady(true);
  Step();
  EXPECT_EQ(StartCount(), 1);
  EXPECT_EQ(std::count(appsFlyer().calls().begin(), appsFlyer().calls().end(), kFirstFrame[1]), 1);
}

// The frame, counted from the first, in which AppMetrica has the conversion data; the SDK's
// answers off the main thread are handed over first, so they arrive a frame later.
struct ConversionCase {
  const char* name;
  // The first value is the delay in frames, the second whether the answer comes from a worker
  // thread.
  Sdk::Delivery delivery;
  bool fails;
  int reportedInFrame;  // 0: never
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConversionCase; failures then show the case's name.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class ConversionDataTest : public SharedAppsFlyerServiceTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionDataTest, ReachesAppMetricaAsAppsFlyerAttributionOnTheMainThread) {
  const ConversionCase& c = GetParam();
  // Activation comes before the first frame, because conversion data that arrives earlier is lost,
  // as the last fixture test shows.
  Sdk::AppMetrica::AppMetrica::Activate(Sdk::AppMetrica::AppMetricaConfig("am-key"));
  appsFlyer().script().conversion = c.delivery;
  if (c.fails)
    appsFlyer().script().conversionError = "timeout";
  else
    appsFlyer().script().conversionData = Engine::JsonValue{{"af_status", "Non-organic"}, {"media_source", "ads"}};
  UmpFlag::SetIsUmpReady(true);
  service().Initialize();

  const std::string report = R"(ReportExternalAttribution("appsflyer", "{\"af_status\":\"Non-organic\",)"
                             R"(\"media_source\":\"ads\"}"))";
  int reportedInFrame = 0;
  // Stops at the first frame that shows the report. Four frames are enough, as the latest expected
  // one is the third.
  for (int frame = 1; frame <= 4 && reportedInFrame == 0; ++frame) {
    Step();
    const Calls& calls = appMetrica().calls();
    if (std::find(calls.begin(), calls.end(), report) != calls.end()) reportedInFrame = frame;
  }
  EXPECT_EQ(reportedInFrame, c.reportedInFrame);
  Step(3);
  // Activation is itself a recorded call: 2 means activation and one report, 1 means activation
  // alone. The three extra frames give a second report time to appear.
  EXPECT_EQ(appMetrica().calls().size(), c.reportedInFrame ? 2u : 1u) << "reported once, or never";
  EXPECT_EQ(log().Count(Engine::LogType::Error) + log().Count(Engine::LogType::Exception), 0u);
}

// Consent is given beforehand, so the SDK starts in frame 1. A delay of one frame adds 1 and a
// worker thread adds 1 for the hand-over: {1, true} is reported in frame 1 + 1 + 1 = 3, {0, false}
// in frame 1 itself.
INSTANTIATE_TEST_SUITE_P(Deliveries, ConversionDataTest,
                         ::testing::Values(ConversionCase{"InsideTheStart", {0, false}, false, 1},
                                           ConversionCase{"NextFrame", {1, false}, false, 2},
                                           ConversionCase{"InsideTheStartOnAWorker", {0, true}, false, 2},
                                           ConversionCase{"NextFrameOnAWorker", {1, true}, false, 3},
                                           ConversionCase{"Failure", {1, false}, true, 0},
                                           ConversionCase{"FailureOnAWorker", {1, true}, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// AppMetrica is deliberately not activated. The worker's answer is due in frame 3, within the four
// steps, and must end in a log line, not in an exception.
TEST_F(SharedAppsFlyerServiceTest, ConversionDataBeforeAppMetricaIsActiveIsLoggedAndLost) {
  appsFlyer().script().conversion = {1, true};
  appsFlyer().script().conversionData = Engine::JsonValue{{"af_status", "Organic"}};
  UmpFlag::SetIsUmpReady(true);
  service().Initialize();
  Step(4);
  EXPECT_TRUE(
      log().Contains("AppsFlyerObjectScript->onConversionDataSuccess: the conversion data did not reach "
                     "AppMetrica"));
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

#if defined(GULPORA_VERBOSE_LOG) && GULPORA_VERBOSE_LOG
// Built only with verbose logging. A missing id and an empty one must both throw, with a message
// that names the argument; a filled one passes.
TEST(AppsFlyerObjectScriptTest, TheStoreIdCheckRefusesAMissingOrEmptyId) {
  for (const std::optional<std::string>& id : {std::optional<std::string>(), std::optional<std::string>("")}) {
    try {
      AppsFlyerObjectScript::_ThrowIfAppStoreIdIsNullOrEmpty(id);
      ADD_FAILURE() << "no error for " << id.value_or("null");
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("AppsFlyerObjectScript appStoreId"), std::string::npos);
    }
  }
  EXPECT_NO_THROW(AppsFlyerObjectScript::_ThrowIfAppStoreIdIsNullOrEmpty("1234567890"));
}
#endif

}  // namespace
