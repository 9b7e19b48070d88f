#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Shared/Repository/TrackingAuthorization/TrackingAuthorizationRepository.h"
#include "Shared/Service/AttributionFixture.h"
#include "Shared/Service/Facebook/FacebookService.h"

namespace {

using Shared::Repository::TrackingAuthorization::TrackingAuthorizationRepository;
using Shared::Service::Facebook::FacebookService;
using Calls = std::vector<std::string>;

struct FacebookCase {
  const char* name;
  bool upBefore;  // the SDK was initialised before the service started
  const char* facebookId;
  Sdk::Delivery answer;
  bool initializes;
  Calls calls;
  int completesInFrame;  // 0: stays pending
  std::optional<std::string> failReason;
};

void PrintTo(const FacebookCase& c, std::ostream* os) { *os << c.name; }

const char* const kFullInit =
    R"(Init({"appId":"fb-app","clientToken":"fb-token","cookie":true,"logging":true,"status":true,)"
    R"("xfbml":false,"frictionlessRequests":true,"authResponse":null,"javascriptSDKLocale":"en_US"}, false))";

class FacebookServiceTest : public AttributionTest::AttributionFixture,
                            public ::testing::WithParamInterface<FacebookCase> {
 protected:
  void Install() {
    using namespace Shared::Core::IoC;
    namespace Repo = Shared::Core::Repository;
    BindingTable t;
    t.Row<FacebookService, Shared::Service::Facebook::IFacebookService,
          Shared::Core::Handler::Routine::Initializable::IInitializable, Shared::Utilities::ISharedLogTag>(
        26, {ServiceAttribute()});
    t.Row<TrackingAuthorizationRepository, Repo::IIntRepository, Repo::IDefaultRepositoryExtensions>(
        67, {RepositoryAttribute()});
    TrackingFixture::Install(std::move(t));
  }
  FacebookService& service() { return *container->Resolve<FacebookService>(); }
};

TEST_P(FacebookServiceTest, InitialisesAndReportsTheActivation) {
  const FacebookCase& c = GetParam();
  WriteConfig(c.facebookId);
  facebook().script().init = c.answer;
  facebook().script().initializes = c.initializes;
  if (c.upBefore) {
    // Init with a zero-frame answer has the SDK up before the service is installed. It leaves the
    // leading "Init()" in the recorded calls, so the AlreadyUp row expects just ActivateApp() from
    // the service itself.
    facebook().script().init = {0, false};
    Sdk::Facebook::FB::Init([] {});
  }
  Install();
  auto op = service().Initialize();
  EXPECT_EQ(service().Initialize(), op);
  // Two Initialize calls must leave one subscriber, or an update would be handled twice.
  EXPECT_EQ(container->Resolve<TrackingAuthorizationRepository>()->onIntValueUpdated().Count(), 1u);

  // -1 marks an operation that finished before the first frame, which keeps it apart from 0, still
  // pending. With the answer {1, true} the SDK answers in frame 1 on a worker thread and the
  // operation ends in frame 2, after the hand-over.
  int completedInFrame = op->IsComplete() ? -1 : 0;
  for (int frame = 1; frame <= 4 && completedInFrame == 0; ++frame) {
    Step();
    if (op->IsComplete()) completedInFrame = frame;
  }
  EXPECT_EQ(completedInFrame, c.completesInFrame);
  EXPECT_EQ(facebook().calls(), c.calls);
  // AlreadyUp stays pending through the four frames with no fail reason, so the frame count has to
  // be tested too.
  EXPECT_EQ(op->IsSuccess(), c.completesInFrame > 0 && !c.failReason);
  EXPECT_EQ(op->FailReason(), c.failReason);
  EXPECT_EQ(service().IsInitialized(), c.initializes);
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FacebookServiceTest,
    ::testing::Values(
        FacebookCase{"AlreadyUp", true, "fb-app", {1, false}, true, {"Init()", "ActivateApp()"}, 0, std::nullopt},
        FacebookCase{"NoAppId", false, "", {1, false}, true, {"Init()", "ActivateApp()"}, 1, std::nullopt},
        FacebookCase{"AppId", false, "fb-app", {1, false}, true, {kFullInit, "ActivateApp()"}, 1, std::nullopt},
        FacebookCase{"NotInitialised", false, "fb-app", {1, false}, false, {kFullInit}, 1, "IsInitialized=false"},
        FacebookCase{
            "AnswerOnAWorker", false, "fb-app", {1, true}, true, {kFullInit, "ActivateApp()"}, 2, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FacebookServiceTagTest, LogsUnderItsOwnTag) { EXPECT_EQ(FacebookService().LogTag(), "[Facebook]"); }

}  // namespace
