/*
 * These tests drive the Google Play install referrer controller against a simulated Java bridge,
 * whose facts decide what the service answers, with which code and after how many frames. Details
 * travel from the bridge into the controller, then into a preference repository, a parsed set of
 * campaign values and finally a tracking event. Setup hands over the repository and has to come
 * before Initialize, which reads the stored details and opens the connection. The answer arrives
 * during later Step calls, or inside the connect call when the delay is zero. Assertions read the
 * recorded Java calls, the log, the repository and the sent events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Service/InstallReferrer/GooglePlayInstallReferrerController.h"
#include "Shared/Service/InstallReferrer/InstallReferrer.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventGooglePlayReferrerModifier.h"
#include "Shared/Service/Tracking/TrackingEvent/GameStartParams.h"
#include "Shared/Service/Tracking/TrackingFixture.h"

using Shared::Core::Repository::JsonPreferenceRepository;
using Shared::Service::InstallReferrer::GooglePlayInstallReferrerController;
using Shared::Service::InstallReferrer::InstallReferrer;
using Shared::Service::InstallReferrer::ReferrerDetails;
using Shared::Service::Tracking::EventModify::TrackingEventGooglePlayReferrerModifier;
using Shared::Service::Tracking::TrackingEvent::GameStartParams;
using TrackingTest::SentEvents;
namespace JavaClass = Sdk::Android::JavaClass;

namespace {

// Each row compares the whole printed object, so a parameter that is absent has to appear as null
// and cannot be dropped. In the second row the entities turn into plain ampersands first, giving
// utm_source=a&utm_medium=b&utm_term=c&anid=d, and only then do four pairs exist to be split.
TEST(InstallReferrerTest, ParsesTheCampaignParametersOfAReferrerText) {
  struct Case {
    const char* referrer;
    const char* parsed;
  };
  const Case cases[] = {
      {"utm_source=google-play&utm_medium=organic",
       R"({"utm_source":"google-play","utm_medium":"organic","utm_term":null,"utm_content":null,)"
       R"("utm_campaign":null,"anid":null})"},
      // HTML entities are decoded before the pairs are split.
      {"utm_source=a&amp;utm_medium=b&#38;utm_term=c&#x26;anid=d",
       R"({"utm_source":"a","utm_medium":"b","utm_term":"c","utm_content":null,"utm_campaign":null,"anid":"d"})"},
      // "+" is a space, an escaped "+" stays one, escapes decode to their UTF-8 bytes.
      {"utm_campaign=summer+sale&utm_content=a%2Bb&utm_term=%E2%9C%93%20ok",
       R"({"utm_source":null,"utm_medium":null,"utm_term":"✓ ok","utm_content":"a+b","utm_campaign":"summer sale",)"
       R"("anid":null})"},
      // A part without "=" names nothing; a name given twice keeps its first value; a broken escape
      // stays as it is; an entity that was URL-escaped is decoded once only.
      {"?utm_source&utm_medium=first&utm_medium=second&utm_term=100%&utm_content=%26amp%3B",
       R"({"utm_source":null,"utm_medium":"first","utm_term":"100%","utm_content":"&amp;","utm_campaign":null,)"
       R"("anid":null})"},
      {"",
       R"({"utm_source":null,"utm_medium":null,"utm_term":null,"utm_content":null,"utm_campaign":null,"anid":null})"},
  };
  for (const Case& c : cases) EXPECT_EQ(InstallReferrer::NewInstance(c.referrer).ToString(), c.parsed) << c.referrer;
}

class GooglePlayInstallReferrerControllerTest : public TrackingTest::TrackingFixture {
 protected:
  // Keys stand in the order and format in which the details are printed, because the tests compare
  // this text character by character with the log line, the stored value and the event. The
  // timestamps, such as 4102444800, lie above 2147483647, so a field narrowed to a signed 32-bit
  // number would show up as a mismatch.
  static constexpr const char* kDetails =
      R"({"googlePlayInstantParam":true,"installReferrer":"utm_source=s&utm_medium=m&utm_term=t&utm_content=c&utm_campaign=k",)"
      R"("installBeginTimestampSeconds":4102444800,"installBeginTimestampServerSeconds":4102444801,)"
      R"("installVersion":"2.1.0","referrerClickTimestampSeconds":4102444700,)"
      R"("referrerClickTimestampServerSeconds":4102444701})";

  void SetUp() override {
    TrackingFixture::SetUp();
    // The binding table is empty because these tests construct their controllers directly.
    Install({});
  }
  Sdk::Android::Bridge& bridge() { return Sdk::Android::Bridge::Current(); }
  // Filtering by class name keeps calls to other Java classes out of the sequence, so a test can
  // compare the exact order of the referrer calls.
  std::vector<std::string> ReferrerCalls() {
    std::vector<std::string> methods;
    for (const auto& call : bridge().calls())
      if (call.className == JavaClass::kInstallReferrerController) methods.push_back(call.method);
    return methods;
  }
  // Starts the controller and runs the frames until the service's answer has arrived.
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Start() {
    auto operation = controller.Initialize();
    // The frame count is the bridge's own delay, so a test that changes the delay must do so
    // before it calls this.
    Step(bridge().facts().installReferrerDelayFrames);
    return operation;
  }

  // Controllers receive the plain address of this repository. It is declared before the owned
  // controller and therefore destroyed after it.
  JsonPreferenceRepository<ReferrerDetails> repository{"referrer_details", std::nullopt};
  std::unique_ptr<GooglePlayInstallReferrerController> owned = std::make_unique<GooglePlayInstallReferrerController>();
  // This reference is bound to the object behind owned, which must be initialized first. Once a
  // test resets owned, the reference must not be used any more.
  GooglePlayInstallReferrerController& controller = *owned;
};

TEST_F(GooglePlayInstallReferrerControllerTest, AnOkAnswerIsReadStoredParsedAndClosed) {
  bridge().facts().installReferrer = kDetails;
  // Setup returns the controller itself, which lets other tests chain Initialize or TrackReferrer
  // onto it.
  EXPECT_EQ(&controller.Setup(&repository), &controller);
  auto operation = Start();

  ASSERT_TRUE(operation->IsComplete());
  EXPECT_TRUE(operation->IsSuccess());
  EXPECT_TRUE(controller.IsInitialized());
  // A repeated Initialize returns the finished operation. The call list below is taken after it
  // and still holds one connect, so no second connection was opened.
  EXPECT_EQ(controller.Initialize(), operation);
  // The callback has to be set before connect, since the answer may come inside that call. The
  // connection is closed after the details have been read from it.
  EXPECT_EQ(ReferrerCalls(),
            (std::vector<std::string>{"setInstallReferrerCallback", "connect", "getInstallReferrer", "close"}));
  EXPECT_TRUE(log().Contains(
      std::string("GooglePlayInstallReferrerController->_OnInstallReferrerSetupFinishedEvent: ") + kDetails));
  ASSERT_TRUE(repository.Get().has_value());
  EXPECT_EQ(repository.Get()->ToString(), kDetails);
  ASSERT_TRUE(controller.InstallReferrer.has_value());
  EXPECT_EQ(controller.InstallReferrer->UtmCampaign, "k");

  controller.TrackReferrer();
  ASSERT_EQ(SentEvents().size(), 1u);
  EXPECT_EQ(SentEvents()[0].name, "install_referrer");
  EXPECT_EQ(SentEvents()[0].json, kDetails);
  // One letter stands for each of the seven fields in JSON order: a boolean, a string, two longs,
  // a string and two longs. The JSON text alone could not show that the timestamps were passed as
  // longs.
  EXPECT_EQ(SentEvents()[0].widths, "bsllsll");
}

TEST_F(GooglePlayInstallReferrerControllerTest, AnAnswerOtherThanOkFailsWithItsCodeAndStoresNothing) {
  for (int code : {2, -1, 1, 4}) {
    // Initialize keeps its operation, so each code needs a new controller to get a new attempt.
    // The repository is shared by all four, which lets one check after the loop cover them
    // together.
    GooglePlayInstallReferrerController fresh;
    fresh.Setup(&repository);
    bridge().facts().installReferrerResponseCode = code;
    auto operation = fresh.Initialize();
    Step(bridge().facts().installReferrerDelayFrames);
    ASSERT_TRUE(operation->IsComplete()) << code;
    EXPECT_FALSE(operation->IsSuccess());
    EXPECT_EQ(operation->FailReason(), "code=" + std::to_string(code));
    EXPECT_FALSE(fresh.IsInitialized());
    EXPECT_FALSE(fresh.ReferrerDetails.has_value());
    EXPECT_FALSE(fresh.InstallReferrer.has_value());
    // With no details held, tracking has to be a silent no-op; the empty event list after the loop
    // confirms it for each code.
    fresh.TrackReferrer();
  }
  EXPECT_FALSE(repository.IsExisted());
  // The response code is judged before the details are requested, so a refused answer causes no
  // read at all.
  EXPECT_TRUE(bridge().CallsTo(JavaClass::kInstallReferrerController, "getInstallReferrer").empty());
  EXPECT_TRUE(SentEvents().empty());
}

TEST_F(GooglePlayInstallReferrerControllerTest, StoredDetailsAreParsedAtStartBeforeTheServiceAnswers) {
  ReferrerDetails stored;
  stored.InstallReferrer = "utm_source=stored";
  repository.Save(stored);
  // Setup merely remembers the repository. The stored details are not loaded until Initialize, so
  // tracking at this point sends nothing even though the store is filled.
  controller.Setup(&repository).TrackReferrer();
  EXPECT_TRUE(SentEvents().empty());

  auto operation = controller.Initialize();
  // No frame has run, so the service has not answered yet. The values checked next can therefore
  // come from the repository alone.
  EXPECT_FALSE(operation->IsComplete());
  ASSERT_TRUE(controller.InstallReferrer.has_value());
  EXPECT_EQ(controller.InstallReferrer->UtmSource, "stored");
  controller.TrackReferrer();
  ASSERT_EQ(SentEvents().size(), 1u);
  // Fields that were not set are sent with their defaults: false, 0 and, for the version, the text
  // "null" in quotes instead of a JSON null.
  EXPECT_EQ(SentEvents()[0].json,
            R"({"googlePlayInstantParam":false,"installReferrer":"utm_source=stored","installBeginTimestampSeconds":0,)"
            R"("installBeginTimestampServerSeconds":0,"installVersion":"null","referrerClickTimestampSeconds":0,)"
            R"("referrerClickTimestampServerSeconds":0})");
}

TEST_F(GooglePlayInstallReferrerControllerTest, WithoutARepositoryTheAnswerIsParsedAndNothingIsStored) {
  auto operation = Start();
  EXPECT_TRUE(operation->IsSuccess());
  ASSERT_TRUE(controller.InstallReferrer.has_value());
  EXPECT_EQ(controller.InstallReferrer->UtmSource, "google-play");
  // A campaign parameter missing from the referrer text stays without a value, which is distinct
  // from an empty string.
  EXPECT_EQ(controller.InstallReferrer->UtmTerm, std::nullopt);
  EXPECT_FALSE(repository.IsExisted());
}

TEST_F(GooglePlayInstallReferrerControllerTest, AnAnswerThatCannotBeReadFailsInsteadOfStayingPending) {
  struct Case {
    const char* name;
    const char* details;
    bool throwing;
  };
  const Case cases[] = {
      {"malformed details", "{not json", false},
      {"a wrong type", R"({"installBeginTimestampSeconds":"soon"})", false},
      {"a failing Java call", "", true},
  };
  for (const Case& c : cases) {
    GooglePlayInstallReferrerController fresh;
    fresh.Setup(&repository);
    bridge().facts().installReferrer = c.details;
    // The throwing case stands last in the table, so the armed exception cannot affect the two
    // cases that must reach the parsing of the details.
    if (c.throwing) bridge().ThrowOn(JavaClass::kInstallReferrerController, "getInstallReferrer", "java.lang.Boom");
    auto operation = fresh.Initialize();
    Step(bridge().facts().installReferrerDelayFrames);
    // Completion is the point here: an error that escaped from the callback would leave anyone
    // waiting on this operation waiting forever.
    ASSERT_TRUE(operation->IsComplete()) << c.name;
    EXPECT_FALSE(operation->IsSuccess()) << c.name;
    EXPECT_FALSE(fresh.ReferrerDetails.has_value()) << c.name;
  }
  EXPECT_FALSE(repository.IsExisted());
}

TEST_F(GooglePlayInstallReferrerControllerTest, AnAnswerInsideTheConnectCallOrAFailingConnectCompletesTheStart) {
  // With no delay the answer arrives while Initialize is still inside connect, so no Step follows.
  // This works only if the operation and the callback are ready before connecting.
  bridge().facts().installReferrerDelayFrames = 0;
  auto answeredAtOnce = controller.Initialize();
  EXPECT_TRUE(answeredAtOnce->IsSuccess());
  EXPECT_TRUE(controller.InstallReferrer.has_value());

  GooglePlayInstallReferrerController refused;
  bridge().ThrowOn(JavaClass::kInstallReferrerController, "connect", "java.lang.SecurityException");
  auto failed = refused.Initialize();
  ASSERT_TRUE(failed->IsComplete());
  EXPECT_EQ(failed->FailReason(), "GooglePlayInstallReferrerController: java.lang.SecurityException");
  // A failed start is kept like a successful one: calling again returns the same failed operation
  // and does not retry.
  EXPECT_EQ(refused.Initialize(), failed);
}

TEST_F(GooglePlayInstallReferrerControllerTest, InTheEditorTheStartSucceedsAtOnceAndNothingIsTracked) {
  Engine::Application::SetIsEditor(true);
  repository.Save(ReferrerDetails{});
  auto operation = controller.Setup(&repository).Initialize();
  EXPECT_TRUE(operation->IsSuccess());
  EXPECT_TRUE(controller.IsInitialized());
  EXPECT_TRUE(ReferrerCalls().empty());
  // Details are put in by hand so that their absence cannot be the reason why nothing is sent
  // below.
  controller.ReferrerDetails = ReferrerDetails{};
  controller.TrackReferrer();
  EXPECT_TRUE(SentEvents().empty());
}

TEST_F(GooglePlayInstallReferrerControllerTest, AnAnswerAfterTheControllerIsGoneReachesNothing) {
  owned->Setup(&repository).Initialize();
  // The controller is destroyed while its connection is still open. The frames that follow deliver
  // an answer whose callback must notice that its receiver is gone.
  owned.reset();
  Step(bridge().facts().installReferrerDelayFrames);
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
  // The repository outlives the controller, so a late write would be visible here.
  EXPECT_FALSE(repository.IsExisted());
}

TEST_F(GooglePlayInstallReferrerControllerTest, TheReferrerModifierWritesTheParsedUtmValuesOfItsController) {
  TrackingEventGooglePlayReferrerModifier modifier;
  modifier.SetInstallReferrerController(&controller);
  // Before any referrer is parsed, the modifier writes empty strings, so the event has the same
  // five keys in both states.
  GameStartParams before;
  modifier.Handle(before);
  EXPECT_EQ(TrackingTest::Json(before.ToConvertableEvent()),
            R"({"utm_source":"","utm_medium":"","utm_term":"","utm_content":"","utm_campaign":""})");

  bridge().facts().installReferrer = kDetails;
  Start();
  // The modifier was given its controller once, before the start. It still sees the new values
  // because it looks at the controller on each Handle call.
  GameStartParams after;
  modifier.Handle(after);
  EXPECT_EQ(TrackingTest::Json(after.ToConvertableEvent()),
            R"({"utm_source":"s","utm_medium":"m","utm_term":"t","utm_content":"c","utm_campaign":"k"})");
}

}  // namespace
