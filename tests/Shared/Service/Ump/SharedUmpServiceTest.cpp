/*
 * Runs the consent service against a scripted consent SDK and checks what reaches the user, the
 * partner SDKs and the ready flag. A test sets the script first, starts a run with Initialize() or
 * Edit(), moves time on with Step() and then reads the recorded calls. A start-up run goes through
 * status, load and show in that order, and a step that fails ends it with a reason naming that
 * step. The receivers are synced after a successful run, a changed US-privacy value or a direct
 * Sync(). Further tests cover the step runner alone and the text helpers.
 */
#include <gtest/gtest.h>

#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayExtensions.h"
#include "Shared/Service/Ump/Executor/MultiStepExecutor.h"
#include "Shared/Service/Ump/UmpExtensions.h"
#include "UmpFixture.h"

using namespace UmpTesting;
using Sdk::Ump::ConsentStatus;
using Sdk::Ump::FormError;
using Strings = std::vector<std::string>;

namespace {

// Common start of the expected fail reasons. The step's class name and its text follow, as in
// "Failed at Shared.Service.Ump.Executor.CheckStatusExecutor->Fail reason: TimeOut".
constexpr const char* kFailedAt = "Failed at Shared.Service.Ump.Executor.";

// Firebase's consent call for the four types in their order: G granted, D denied.
std::string Consent(std::string_view adStorage, std::string_view analytics, std::string_view adUserData,
                    std::string_view adPersonalization) {
  // Any text other than "G" turns into Denied, so a mistyped letter in an expectation reads as a
  // refusal.
  auto name = [](std::string_view s) { return s == "G" ? "\"Granted\"" : "\"Denied\""; };
  return std::string("FirebaseAnalytics.SetConsent({\"AdStorage\":") + name(adStorage) +
         ",\"AnalyticsStorage\":" + name(analytics) + ",\"AdUserData\":" + name(adUserData) +
         ",\"AdPersonalization\":" + name(adPersonalization) + "})";
}

// What the receivers send for GDPR 1, the stand-in's TC string and US-privacy "1YNN".
const Strings kGdprReceiverCalls = {
    R"(JSONObject.put("gdpr_consent_available", true))",
    R"(JSONObject.put("gdpr", 1))",
    R"(JSONObject.put("gdpr_consent", "standin-tc-string"))",
    R"(InMobiSdk.updateGDPRConsent({"gdpr_consent_available":true,"gdpr":1,"gdpr_consent":"standin-tc-string"}))",
    R"(InMobiPrivacyCompliance.setUSPrivacyString("1YNN"))",
    R"(InneractiveAdManager.setGdprConsent(true))",
    R"(InneractiveAdManager.setGdprConsentString("standin-tc-string"))",
    R"(InneractiveAdManager.setUSPrivacyString("1YNN"))",
    R"(IronSource.setMetaData("do_not_sell", "false"))",
};

// The time-out covers the status step alone: the form stays open for 600 frames, ten seconds at 60
// a second, and the run still succeeds. While it is open the flag is down and no receiver has been
// told anything.
TEST_F(UmpTest, AFirstStartWhereConsentIsRequiredShowsTheFormAndPushesTheAnswer) {
  FormRequired();
  script().update.workerThread = true;  // the SDK answers from its own thread
  script().show.delayFrames = 600;      // the user takes ten seconds, past the status time-out

  auto op = service().Initialize();
  // A second call during a run returns the running operation. The single Update, Load and Show
  // expected below prove that it started no second run.
  EXPECT_EQ(service().Initialize(), op);
  int completions = 0;
  op->SetOnCompleteEvent([&] { ++completions; });
  Step(300);
  EXPECT_EQ(umpCalls(), (Strings{R"(Update({"TagForUnderAgeOfConsent":false}))", "Load()", "Show()"}));
  EXPECT_EQ(TrackedScreens(), Strings{"ump"});
  EXPECT_EQ(interrupt->data.value("screen", ""), "ump");
  EXPECT_FALSE(op->IsComplete());
  EXPECT_FALSE(Ump::UmpFlag::IsUmpReady());
  EXPECT_TRUE(ReceiverCalls().empty());

  // 610 frames in all, just past the 600 the form stays open, which leaves a few for the answers
  // before and after it to be handled.
  Step(310);
  ASSERT_TRUE(op->IsComplete());
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_FALSE(op->FailReason().has_value());
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Ump::UmpFlag::IsUmpReady());
  EXPECT_TRUE(service().IsInitialized());
  EXPECT_EQ(FirebaseConsents(), Strings{Consent("G", "G", "G", "G")});
  EXPECT_EQ(ReceiverCalls(), kGdprReceiverCalls);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

// Each row stops the run at a different point. Whatever the reason, the operation completes once,
// the ready flag goes up and no receiver is called, so the flag means that the consent run is
// over, not that consent was given.
TEST_F(UmpTest, ARunStoppedAtAStepCompletesOnceFailedAndStillRaisesTheFlag) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. An
    // empty one leaves the script as it is after Reset(), which gives the "not required, no form"
    // row.
    void (*script)(Sdk::Ump::StandIn::Script&);
    std::string failReason;
    // Whether the form was on screen before the run failed. It decides three expectations: the
    // number of Show() calls, the tracked screen and the name left in the interrupt context.
    bool shown;
  };
  const Case cases[] = {
      {"second start, already answered",
       [](auto& s) {
         s.consentStatus = ConsentStatus::Obtained;
         s.formAvailable = true;
       },
       "LoadFormExecutor->Fail reason: OnFormLoadCallback: Invalid ConsentInformation.ConsentStatus(Obtained)", false},
      {"not required, no form", [](auto&) {},
       "CheckStatusExecutor->Fail reason: OnConsentInfoUpdateCallback: !ConsentInformation.IsConsentFormAvailable()",
       false},
      {"form load error",
       [](auto& s) {
         s.consentStatus = ConsentStatus::Required;
         s.formAvailable = true;
         s.load.error = FormError{1, "no form"};
       },
       "LoadFormExecutor->Fail reason: OnFormLoadCallback: 1 - no form", false},
      {"dismissal error",
       [](auto& s) {
         s.consentStatus = ConsentStatus::Required;
         s.formAvailable = true;
         s.show.error = FormError{4, "closed"};
         s.show.workerThread = true;
       },
       "ShowFormExecutor->Fail reason: ShowFormExecutor->OnDismissed: 4 - closed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset comes before the row's script, which would otherwise be wiped. The sent events,
    // interrupt data and ready flag outlive a row as well, so they are put back by hand.
    Sdk::Ump::StandIn::Current().Reset();
    c.script(script());
    TrackingTest::SentEvents().clear();
    interrupt->data = Engine::JsonValue::object();
    Ump::UmpFlag::SetIsUmpReady(false);
    // A new service for each row, injected from the same container, so that no row is handed the
    // operation of the row before.
    SharedUmpService run;
    run.Inject(*container);
    auto op = run.Initialize();
    int completions = 0;
    op->SetOnCompleteEvent([&] { ++completions; });
    Step(10);
    ASSERT_TRUE(op->IsComplete());
    EXPECT_FALSE(op->IsSuccess());
    EXPECT_EQ(op->FailReason().value_or(""), kFailedAt + c.failReason);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Ump::UmpFlag::IsUmpReady());
    EXPECT_EQ(std::count(umpCalls().begin(), umpCalls().end(), "Show()"), c.shown ? 1 : 0);
    EXPECT_EQ(TrackedScreens(), c.shown ? Strings{"ump"} : Strings{});
    EXPECT_EQ(interrupt->data.contains("screen"), c.shown);
    EXPECT_TRUE(ReceiverCalls().empty());
  }
}

TEST_F(UmpTest, AStatusRequestErrorKeepsTheSdksText) {
  // The SDK still knows the form from an earlier answer, so its error is the reason.
  FormRequired();
  // Sent straight to the SDK before the error is scripted, so this request succeeds and the
  // service's own, later one fails.
  Sdk::Ump::ConsentInformation::Update({}, nullptr);
  Step();
  script().update.error = FormError{3, "net"};
  auto op = service().Initialize();
  Step(2);
  ASSERT_TRUE(op->IsComplete());
  EXPECT_EQ(op->FailReason().value_or(""),
            std::string(kFailedAt) + "CheckStatusExecutor->Fail reason: OnConsentInfoUpdateCallback: 3 - net");
  EXPECT_TRUE(Ump::UmpFlag::IsUmpReady());
}

// The SDK would answer after 400 frames, well past the five-second limit. Once timed out, the run
// must not be revived: the late answer leads to no load, no screen and no sync, and the reason
// stays TimeOut.
TEST_F(UmpTest, WithoutAnAnswerTheStatusStepTimesOutAndALateAnswerChangesNothing) {
  FormRequired();
  script().update.delayFrames = 400;
  auto op = service().Initialize();
  // 5 s at 60 frames a second, plus up to the scheduler's next pass.
  Step(295);
  EXPECT_FALSE(op->IsComplete());
  // 306 frames after the request, beyond the scheduler's pass that raises the time-out; 295 frames
  // were still short of the limit.
  Step(11);
  ASSERT_TRUE(op->IsComplete());
  EXPECT_EQ(op->FailReason().value_or(""), std::string(kFailedAt) + "CheckStatusExecutor->Fail reason: TimeOut");
  EXPECT_TRUE(Ump::UmpFlag::IsUmpReady());

  // Brings the total to 426 frames, so the answer due after 400 has arrived by the time the checks
  // below run.
  Step(120);
  EXPECT_EQ(umpCalls(), Strings{R"(Update({"TagForUnderAgeOfConsent":false}))"});
  EXPECT_EQ(op->FailReason().value_or(""), std::string(kFailedAt) + "CheckStatusExecutor->Fail reason: TimeOut");
  EXPECT_TRUE(TrackedScreens().empty());
  EXPECT_TRUE(ReceiverCalls().empty());
}

// Answer and time-out fall in the same frame, and the answer must win because the SDK's callbacks
// run before the scheduler's pass. Swapping those two would make this run end with TimeOut.
TEST_F(UmpTest, AnAnswerInTheFrameOfTheTimeOutsPassWins) {
  // Asked at 1/60 s; the time-out is due at 301/60 s and the scheduler's pass that runs it is
  // frame 305's, after the frame's SDK answers.
  FormRequired();
  script().update.delayFrames = 304;
  auto op = service().Initialize();
  Step(304);
  // Pins the arithmetic: one frame from SetUp plus 304 here. If the fixture took another frame,
  // the answer and the time-out might no longer meet and the test would prove less.
  EXPECT_EQ(Engine::Time::frameCount(), 305);
  EXPECT_EQ(umpCalls().back(), "Load()");
  Step(10);
  EXPECT_TRUE(op->IsComplete() && op->IsSuccess()) << op->FailReason().value_or("");
}

// The third character carries the opt-out: UpdateUsPrivacyValue(true) turns "1YNN" into "1YYN". It
// returns true when the value differs and was stored, and only then are the receivers synced.
TEST_F(UmpTest, TheUsPrivacyStringStartsAsNotOptedOutAndChangesSyncOnce) {
  EXPECT_EQ(UsPrivacy(), "<none>");
  service().Initialize();
  // Read without a Step in between: the default is stored inside Initialize() itself, not when an
  // answer arrives.
  EXPECT_EQ(UsPrivacy(), "1YNN");
  EXPECT_EQ(umpCalls().size(), 1u);
  EXPECT_FALSE(service().IsTurnOn());
  // Lets the start-up run end. Consent is not required and there is no form, so it fails without a
  // sync, and the receiver calls below come from the update alone.
  Step(5);

  // With GDPR at 1 the other partner SDKs are called too, not just InMobi, so the check on
  // IronSource's last call has something to find.
  bridge().PutSharedInt("IABTCF_gdprApplies", 1);
  bridge().PutSharedString("IABTCF_TCString", "standin-tc-string");
  EXPECT_TRUE(service().UpdateUsPrivacyValue(true));
  EXPECT_EQ(UsPrivacy(), "1YYN");
  EXPECT_TRUE(service().IsTurnOn());
  Strings once = ReceiverCalls();
  EXPECT_EQ(std::count(once.begin(), once.end(), R"(InMobiPrivacyCompliance.setUSPrivacyString("1YYN"))"), 1);
  EXPECT_EQ(once.back(), R"(IronSource.setMetaData("do_not_sell", "true"))");

  // Unchanged: nothing stored, nothing synced.
  EXPECT_FALSE(service().UpdateUsPrivacyValue(true));
  // The recorded calls pile up over the test, so a list equal to the earlier one means that
  // nothing was added.
  EXPECT_EQ(ReceiverCalls(), once);

  // A store that fails to commit syncs nothing.
  bridge().facts().commitResult = false;
  EXPECT_FALSE(service().UpdateUsPrivacyValue(false));
  EXPECT_EQ(ReceiverCalls(), once);

  // A string stored earlier stays.
  bridge().facts().commitResult = true;
  bridge().PutSharedString("IABUSPrivacy_String", "1YYN");
  SharedUmpService next;
  next.Inject(*container);
  // Called without Initialize(). The stored "1YYN" must survive, since replacing it with the
  // default "1YNN" would drop the user's opt-out.
  next.InitUsPrivacyIfNotExisted();
  EXPECT_EQ(UsPrivacy(), "1YYN");
}

// Sync() is called directly with no consent run before it: it works from the stored values, so
// changing the stored text is enough to change the call.
TEST_F(UmpTest, FirebaseConsentFollowsThePurposes) {
  struct Case {
    const char* purposes;
    std::string consent;
  };
  // Character n of the text is purpose n, and one beyond its end counts as refused. Purpose 1
  // decides AdStorage and AnalyticsStorage, AdUserData needs 1 and 7, and AdPersonalization needs
  // 3 and 4. So "0111111" denies the first three for want of purpose 1 but grants personalization,
  // and "111111" denies just AdUserData because there is no seventh character.
  const Case cases[] = {
      {"11111111111", Consent("G", "G", "G", "G")},
      {"1", Consent("G", "G", "D", "D")},  // purpose 7 and 3, 4 beyond the text
      {"", Consent("D", "D", "D", "D")},
      {"0111111", Consent("D", "D", "D", "G")},
      {"1111110", Consent("G", "G", "D", "G")},
      {"1101111", Consent("G", "G", "G", "D")},
      {"1110111", Consent("G", "G", "G", "D")},
      {"111111", Consent("G", "G", "D", "G")},
  };
  // Firebase is told nothing when GDPR does not apply, so without this line the list of consents
  // would stay empty.
  bridge().PutSharedInt("IABTCF_gdprApplies", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purposes);
    bridge().PutSharedString("IABTCF_PurposeConsents", c.purposes);
    service().Sync();
    ASSERT_FALSE(FirebaseConsents().empty());
    // Earlier rows' calls are still in the list, so the last one belongs to this row.
    EXPECT_EQ(FirebaseConsents().back(), c.consent);
  }
}

TEST_F(UmpTest, WithoutGdprOnlyInMobiHearsTheValues) {
  bridge().PutSharedInt("IABTCF_gdprApplies", 0);
  bridge().PutSharedString("IABUSPrivacy_String", "1YYN");
  service().Sync();
  EXPECT_TRUE(FirebaseConsents().empty());
  // No Fyber or IronSource call is in the list. InMobi still gets the 0, an empty consent text
  // because no TC string is stored, and the US-privacy string.
  EXPECT_EQ(ReceiverCalls(),
            (Strings{
                R"(JSONObject.put("gdpr_consent_available", true))",
                R"(JSONObject.put("gdpr", 0))",
                R"(JSONObject.put("gdpr_consent", ""))",
                R"(InMobiSdk.updateGDPRConsent({"gdpr_consent_available":true,"gdpr":0,"gdpr_consent":""}))",
                R"(InMobiPrivacyCompliance.setUSPrivacyString("1YYN"))",
            }));
}

TEST_F(UmpTest, AFailingReceiverIsLoggedAndTheLaterOnesStillHear) {
  namespace Android = Ump::Handlers::Android;
  // Firebase off, InMobi's SDK class missing from the app (its JSON puts failing too).
  Sdk::Firebase::StandIn::Current().Reset();
  // Breaks InMobi's path in two places, the filling of the JSON object and the call that hands it
  // over, so the test sees whether the first failure prevents the second call.
  bridge().ThrowOn(Sdk::Android::JavaClass::kJsonObject, "put", "org.json.JSONException");
  bridge().ThrowOn(Android::AndroidInMobi::kSdkClass, "updateGDPRConsent",
                   "java.lang.ClassNotFoundException: com.inmobi.sdk.InMobiSdk");
  bridge().PutSharedInt("IABTCF_gdprApplies", 1);
  bridge().PutSharedString("IABTCF_TCString", "standin-tc-string");
  bridge().PutSharedString("IABUSPrivacy_String", "1YNN");
  service().Sync();
  Strings calls = ReceiverCalls();
  // Every put was tried and the object still went to the SDK, empty.
  EXPECT_EQ(
      std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("JSONObject.put"); }),
      3);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "InMobiSdk.updateGDPRConsent({})"), calls.end());
  // The last four expected calls are Fyber's three and IronSource's one, which shows that both
  // were reached after Firebase and InMobi had failed.
  EXPECT_EQ(Strings(calls.end() - 4, calls.end()), Strings(kGdprReceiverCalls.end() - 4, kGdprReceiverCalls.end()));
  // Two error entries in all, although three puts and the update call throw: a throw does not
  // always mean an entry of its own.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 2u);
  EXPECT_TRUE(log().Contains("ClassNotFoundException"));
}

// Edit() starts at the load step and sends no status request of its own, so it goes by the status
// the SDK already holds. It shares a running operation as Initialize() does, but starts a new one
// once the last has completed.
TEST_F(UmpTest, AnEditShowsTheFormAgainOneAtATime) {
  // Start-up where consent is not required: nothing to edit, the load step refuses at once.
  auto startUp = service().Initialize();
  Step(3);
  ASSERT_TRUE(startUp->IsComplete());
  EXPECT_FALSE(service().CanEdit());
  EXPECT_TRUE(service().IsEnable());
  // CanEdit() is not enforced here: Edit() still starts a run, and the refusal comes from the load
  // step's status check after Load() was called.
  auto refused = service().Edit();
  EXPECT_EQ(service().Edit(), refused);
  Step(2);
  ASSERT_TRUE(refused->IsComplete());
  EXPECT_EQ(
      refused->FailReason().value_or(""),
      std::string(kFailedAt) +
          "LoadFormExecutor->Fail reason: OnFormLoadCallback: Invalid ConsentInformation.ConsentStatus(NotRequired)");
  EXPECT_EQ(umpCalls().back(), "Load()");

  // A user who answered before edits: the game's hook records the screen.
  FormRequired();
  // The script alone changes nothing until the SDK is asked. As Edit() does not ask, this request
  // is what moves the SDK from NotRequired to Required.
  Sdk::Ump::ConsentInformation::Update({}, nullptr);
  Step();
  // Keeps the form open for three frames, so the edit is still running when Edit() is called again
  // two frames later.
  script().show.delayFrames = 3;
  Strings recorded;
  // With an updater set, the screen name goes to it in place of the interrupt context, which is
  // why the context has no "screen" key below.
  Ump::GameInterruptScreen::SetUpdater([&](const std::string& screen) { recorded.push_back(screen); });
  auto edit = service().Edit();
  EXPECT_NE(edit, refused);
  Step(2);
  EXPECT_EQ(service().Edit(), edit);
  Step(4);
  ASSERT_TRUE(edit->IsComplete());
  EXPECT_TRUE(edit->IsSuccess());
  EXPECT_TRUE(service().CanEdit());  // Obtained now
  EXPECT_EQ(recorded, Strings{"ump"});
  EXPECT_FALSE(interrupt->data.contains("screen"));
  // Exactly one set of calls: neither the start-up run nor the refused edit had synced anything.
  EXPECT_EQ(ReceiverCalls(), kGdprReceiverCalls);

  // The status is Obtained by now. Start-up refuses that at its load step, but an edit accepts it,
  // so a user can change an answer already given.
  auto again = service().Edit();
  EXPECT_NE(again, edit);
  Step(10);
  EXPECT_TRUE(again->IsSuccess());
}

// A step that throws, or one that counts its runs.
struct StubStep final : Ump::Executor::IStepExecutor {
  bool throws = false;
  int runs = 0;
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Execute(
      const std::shared_ptr<Ump::UmpProcessInfo>&) override {
    // Counted before the throw, so a step that fails still shows as run.
    ++runs;
    if (throws) throw Sdk::Android::BridgeError("java.lang.ClassCastException");
    auto done = std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
    done->Success();
    return done;
  }
  // The runner puts this name into the fail reason, here "Failed at Test.StubStep".
  std::string_view GetTypeFullName() const override { return "Test.StubStep"; }
};

// An exception from a step must not escape the runner. It becomes the fail reason, the steps after
// it are skipped, and OnComplete is still called once.
TEST_F(UmpTest, AStepThatThrowsEndsTheRunThere) {
  auto throwing = std::make_shared<StubStep>();
  throwing->throws = true;
  auto after = std::make_shared<StubStep>();
  auto info = std::make_shared<Ump::UmpProcessInfo>(nullptr, Ump::UmpProcessInfo::kTimeOutInSeconds);
  int ended = 0;
  info->OnComplete = [&] { ++ended; };
  Ump::Executor::MultiStepExecutor run({throwing, after});
  auto op = run.Execute(info);
  // The repeated call returns the same operation and runs no step again, as the count of 1 below
  // confirms.
  EXPECT_EQ(run.Execute(info), op);
  Step();
  ASSERT_TRUE(op->IsComplete());
  EXPECT_EQ(op->FailReason().value_or(""), "Failed at Test.StubStep->Fail reason: java.lang.ClassCastException");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(throwing->runs, 1);
  EXPECT_EQ(after->runs, 0);
}

TEST(UmpTexts, DoNotSellAndErrorInfo) {
  using Shared::Service::Ads::SharedLevelPlay::LevelPlayExtensions;
  // Among these, the exact text "1YYN" alone gives "true". Lower case, a trailing space, an empty
  // text and "1---" all fall back to "false".
  const std::pair<const char*, const char*> cases[] = {{"1YYN", "true"},  {"1YNN", "false"},  {"", "false"},
                                                       {"1yyn", "false"}, {"1YYN ", "false"}, {"1---", "false"}};
  for (auto [privacy, doNotSell] : cases) {
    EXPECT_EQ(LevelPlayExtensions::ToDoNotSellString(privacy), doNotSell) << privacy;
  }
  // With no error both keys are still written, each as null, so the text keeps the same shape in
  // either case.
  EXPECT_EQ(Ump::UmpExtensions::ToInfoString(std::nullopt), R"({"ErrorCode":null,"Message":null})");
  EXPECT_EQ(Ump::UmpExtensions::ToInfoString(FormError{3, "net"}), R"({"ErrorCode":3,"Message":"net"})");
}

}  // namespace
