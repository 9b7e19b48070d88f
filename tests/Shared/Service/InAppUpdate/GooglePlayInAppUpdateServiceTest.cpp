/*
 * Drives the Google Play update service frame by frame against a scripted store and checks how an
 * update check ends. A test scripts the store's answers through play(), starts the check with
 * HandleNewVersionIfExisted, advances time with Step or Run, and reads state, progress or failure
 * reason from the returned operation. The table tests that call NextCase share one service, which
 * hands back a running operation instead of starting another, so a case has to finish its update
 * before the next begins. The last test needs no service and checks the stored and logged JSON
 * forms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "InAppUpdateFixture.h"
#include "Platform/Engine/Random.h"
#include "Shared/Service/InAppUpdate/GooglePlay/Extensions.h"

namespace InAppUpdateTesting {
namespace {

using Sdk::Play::AppUpdateErrorCode;
using Sdk::Play::AppUpdateStatus;
using Sdk::Play::UpdateAvailability;

class GooglePlayInAppUpdateServiceTest : public InAppUpdateFixture {
 public:
  // A case of a table: a new session, the switch on, the store's default answers.
  void NextCase() {
    Sdk::Play::AppUpdateStandIn::Current().Reset();
    Configure(R"({"Unlocked":true,"MinVersionCode":0})");
    // A session allows one check, so without a new number the second case would be refused by the
    // session rule before it reached the store.
    SetSession(++_session);
  }

 private:
  // SetUp has already saved session 1, so the first case runs as session 2.
  std::int64_t _session = 1;
};

TEST_F(GooglePlayInAppUpdateServiceTest, EveryFailureCarriesItsReason) {
  struct Case {
    const char* reason;
    std::function<void(GooglePlayInAppUpdateServiceTest&)> arrange;
    // Applied to the store's answers after the first second.
    std::function<void(Sdk::Play::AppUpdateScript&)> later;
  };
  const Case cases[] = {
      {"!c.Unlocked", [](auto& t) { t.Configure(R"({"Unlocked":false,"MinVersionCode":0})"); }, {}},
      // A missing remote rule reads as locked.
      {"!c.Unlocked", [](auto& t) { t.Configure("null"); }, {}},
      {"CheckForUpdateState !getAppUpdateInfoOperation.IsSuccessful",
       [](auto& t) { t.play().infoError = AppUpdateErrorCode::ErrorApiNotAvailable; },
       {}},
      {"CheckForUpdateState Unknown", [](auto&) {}, {}},
      {"CheckForUpdateState Installed",
       [](auto& t) { t.play().info.AppUpdateStatus = AppUpdateStatus::Installed; },
       {}},
      {"DownloadStarted updateRequest.Status == AppUpdateStatus.Failed",
       [](auto& t) {
         t.Offer();
         // Zero seconds make the download fail at its start; the next case lets it run for 3
         // seconds, so the same final status is reported under DownloadUpdated instead.
         t.play().download = {.seconds = 0.0f, .finalStatus = AppUpdateStatus::Failed};
       },
       {}},
      {"DownloadUpdated updateRequest.Status == AppUpdateStatus.Failed",
       [](auto& t) {
         t.Offer();
         t.play().download = {.seconds = 3.0f, .finalStatus = AppUpdateStatus::Failed};
       },
       {}},
      {"UpdateStarted Canceled",
       [](auto& t) {
         t.Offer();
         // The fixture's version code is 10, and 10 < 11 selects the immediate update, whose
         // cancellation is reported under UpdateStarted.
         t.Configure(R"({"Unlocked":true,"MinVersionCode":11})");
         t.play().download = {.seconds = 2.0f, .finalStatus = AppUpdateStatus::Canceled};
       },
       {}},
      {"HandleResumeUpdate Canceled", [](auto& t) { t.Resumed(AppUpdateStatus::Canceled); }, {}},
      {"HandleResumeUpdate Failed", [](auto& t) { t.Resumed(AppUpdateStatus::Failed); }, {}},
      {"HandleResumeUpdate Unexpected status: 9", [](auto& t) { t.Resumed(static_cast<AppUpdateStatus>(9)); }, {}},
      {"UpdateStarted ErrorUpdateFailed",
       [](auto& t) {
         // No update is offered here: a status of Downloaded is enough to lead to the install,
         // which the scripted error then fails.
         t.play().info.AppUpdateStatus = AppUpdateStatus::Downloaded;
         t.play().completeError = AppUpdateErrorCode::ErrorUpdateFailed;
       },
       {}},
      {"_TrackFlexibleProgress Canceled", [](auto& t) { t.Resumed(AppUpdateStatus::Downloading, 10, 100); },
       [](auto& s) { s.info.AppUpdateStatus = AppUpdateStatus::Canceled; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    NextCase();
    c.arrange(*this);
    Operation op = service().HandleNewVersionIfExisted();
    Run(op, 1.0f);
    if (c.later) c.later(play());
    Run(op, 20.0f);
    // Stops the test on failure, because an unfinished operation would be returned again for the
    // next case and spoil its result.
    ASSERT_TRUE(op->IsComplete());
    EXPECT_FALSE(op->IsSuccess());
    EXPECT_EQ(op->FailReason(), c.reason);
    EXPECT_EQ(op->Data().State(), UpdateState::UpdateFailed);
  }
}

TEST_F(GooglePlayInAppUpdateServiceTest, TheSwitchIsReadBeforeTheSessionRuleWhichAllowsOneCheckASession) {
  Configure(R"({"Unlocked":false,"MinVersionCode":0})");
  Operation locked = service().HandleNewVersionIfExisted();
  EXPECT_EQ(locked->FailReason(), "!c.Unlocked");
  EXPECT_FALSE(CheckedSession()) << "the session rule was consumed";
  EXPECT_TRUE(playCalls().empty());

  Configure(R"({"Unlocked":true,"MinVersionCode":0})");
  Operation first = service().HandleNewVersionIfExisted();
  EXPECT_EQ(service().HandleNewVersionIfExisted(), first) << "one operation while under way";
  EXPECT_EQ(first->Data().State(), UpdateState::CheckForUpdate);
  // The session is recorded when the check starts, before the store's answer is in, so a check
  // that fails later still uses up the session.
  EXPECT_EQ(CheckedSession(), 1);
  Run(first, 5.0f);
  EXPECT_EQ(first->FailReason(), "CheckForUpdateState Unknown");

  Operation second = service().HandleNewVersionIfExisted();
  EXPECT_NE(second, first);
  // The switch is unlocked here; a refusal by the session rule carries the same reason text as a
  // locked switch.
  EXPECT_EQ(second->FailReason(), "!c.Unlocked");
  EXPECT_EQ(second->Data().State(), UpdateState::UpdateFailed);

  SetSession(2);
  Operation nextSession = service().HandleNewVersionIfExisted();
  EXPECT_FALSE(nextSession->IsComplete());
  EXPECT_EQ(CheckedSession(), 2);
}

TEST_F(GooglePlayInAppUpdateServiceTest, MissingRecordsReadAsNewOnes) {
  struct Case {
    const char* name;
    const char* checkDefault;
    std::optional<std::int64_t> session;
    bool allowed;
  };
  const Case cases[] = {
      {"no check stored yet", "null", 7, true},
      {"the shipped empty check", "{}", 7, true},
      // Both read as session 0: the same session.
      {"no session written yet", "null", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before Install, which creates the repository that reads it. The new container also
    // brings a new service, free of the operation an allowed case leaves pending.
    WriteRepositoryConfigurations(c.checkDefault);
    Install();
    container->Resolve<Shared::Repository::InAppUpdate::InAppUpdateRepository>()->Delete();
    container->Resolve<Shared::Repository::Session::SessionRepository>()->Delete();
    // Without a session the rule compares 0 with 0 and refuses, while session 7 differs from the
    // missing check's 0 and is allowed.
    if (c.session) SetSession(*c.session);
    Operation op = service().HandleNewVersionIfExisted();
    EXPECT_EQ(!op->IsComplete(), c.allowed);
    EXPECT_EQ(CheckedSession(), c.allowed ? c.session : std::nullopt);
  }
}

// The comparison is strict: with a minimum of 10, version code 9 gets the immediate update, while
// 10 and 11 get the flexible one.
TEST_F(GooglePlayInAppUpdateServiceTest, AVersionCodeBelowTheMinimumForcesTheImmediateUpdate) {
  struct Case {
    int versionCode;
    const char* call;
    UpdateState state;
  };
  const Case cases[] = {
      {9, "StartUpdate(\"Immediate\", false)", UpdateState::UpdateStarted},
      {10, "StartUpdate(\"Flexible\", false)", UpdateState::DownloadUpdated},
      {11, "StartUpdate(\"Flexible\", false)", UpdateState::DownloadUpdated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.versionCode);
    NextCase();
    Configure(R"({"Unlocked":true,"MinVersionCode":10})");
    Sdk::Android::Bridge::Current().facts().versionCode = c.versionCode;
    Offer();
    play().download = {.seconds = 1.0f, .finalStatus = AppUpdateStatus::Failed};
    Operation op = service().HandleNewVersionIfExisted();
    UpdateState started = UpdateState::None;
    for (int i = 0; i < 4 && started == UpdateState::None; ++i) {
      Step(1, kDt);
      // The state is taken in the frame where the expected call first appears; read after the
      // scripted failure, it would show that instead.
      if (std::find(playCalls().begin(), playCalls().end(), c.call) != playCalls().end()) started = op->Data().State();
    }
    EXPECT_EQ(started, c.state);
    Run(op, 2.0f);
  }
}

TEST_F(GooglePlayInAppUpdateServiceTest, TheProgressIsTheDownloadsShareCappedForAResumedDownload) {
  struct Case {
    const char* name;
    bool resumed;
    std::int64_t downloaded, total;
    int shown;
  };
  // Truncating 29 / 100 * 100 to an integer gives 28 in double arithmetic but 29 in single, so the
  // last row pins the precision. A total of 0 must read as 0 progress.
  const Case cases[] = {
      {"a flexible download of 0 bytes", false, 0, 0, 0},
      {"resumed at 95%", true, 95, 100, 95},
      {"resumed at 100%", true, 100, 100, 99},
      {"resumed, 29 of 100 (single precision)", true, 29, 100, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    if (c.resumed) {
      Resumed(AppUpdateStatus::Downloading, c.downloaded, c.total);
    } else {
      Offer();
      play().download = {.totalBytes = c.total, .seconds = 5.0f};
    }
    Operation op = service().HandleNewVersionIfExisted();
    // Three frames are 0.75 s, less than the tracker's one-second interval, so the value seen is
    // the first reading and has not grown by itself.
    Step(3, kDt);
    EXPECT_EQ(op->Data().State(), UpdateState::DownloadUpdated);
    EXPECT_EQ(op->Data().DownloadingProgress, c.shown);
    // Ends the update, so that the next case starts afresh.
    play().info.AppUpdateStatus = AppUpdateStatus::Failed;
    play().completeError = AppUpdateErrorCode::ErrorUnknown;
    // The flexible download still has to finish its 5 seconds; consent given now keeps it from
    // waiting for the user, and the scripted completion error then ends it.
    service().ConfirmUpdateByUser();
    Run(op, 10.0f);
    ASSERT_TRUE(op->IsComplete());
  }
}

TEST_F(GooglePlayInAppUpdateServiceTest, AResumedDownloadShowsAProgressThatGrowsByItselfAndStopsShortOfTheEnd) {
  for (std::uint64_t seed : {1u, 7u, 2024u}) {
    SCOPED_TRACE(seed);
    NextCase();
    Engine::Random::InitState(seed);
    Resumed(AppUpdateStatus::Downloading, 0, 1000);
    Operation op = service().HandleNewVersionIfExisted();
    // One value per pass of the tracker, which asks the store once a second.
    std::vector<int> shown;
    int asked = InfoRequests();
    for (int frame = 0; frame < 4 * 200; ++frame) {
      Step(1, kDt);
      if (InfoRequests() != asked) {
        asked = InfoRequests();
        if (op->Data().State() == UpdateState::DownloadUpdated) shown.push_back(op->Data().DownloadingProgress);
      }
    }
    // 200 seconds give far more passes than the slowest climb needs: 14 steps to 70, 10 to 90 and
    // 9 to 99 make 33, so the hold at 99 is covered too.
    ASSERT_GT(shown.size(), 100u);
    EXPECT_EQ(shown[0], 0) << "no second has passed at the first answer";
    EXPECT_GE(shown[1], 5);
    EXPECT_LE(shown[1], 9);
    const auto reached70 = std::find_if(shown.begin(), shown.end(), [](int p) { return p >= 70; });
    ASSERT_NE(reached70, shown.end());
    // The smallest step is 5, so 14 passes reach at least 70 from 0.
    EXPECT_LE(reached70 - shown.begin(), 14);
    // Starts at 2 because the first two values are checked above. The band follows the value
    // before the step: 68 may jump to 77, but from 77 the next step is 2 to 4.
    for (std::size_t i = 2; i < shown.size(); ++i) {
      const int before = shown[i - 1], step = shown[i] - before;
      SCOPED_TRACE("from " + std::to_string(before) + " to " + std::to_string(shown[i]));
      if (before == 99) {
        EXPECT_EQ(step, 0);
      } else if (before >= 90) {
        EXPECT_EQ(step, 1);
      } else if (before >= 70) {
        EXPECT_TRUE((step >= 2 && step <= 4) || shown[i] == 99);
      } else {
        EXPECT_TRUE(step >= 5 && step <= 9);
      }
    }
    EXPECT_EQ(shown.back(), 99);
    EXPECT_EQ(op->Data().State(), UpdateState::DownloadUpdated);

    // The store reports the download complete: the install is offered.
    play().info.AppUpdateStatus = AppUpdateStatus::Downloaded;
    Step(8, kDt);
    EXPECT_EQ(op->Data().State(), UpdateState::UserActionRequired);
    play().completeError = AppUpdateErrorCode::ErrorUnknown;
    service().ConfirmUpdateByUser();
    Run(op, 2.0f);
    EXPECT_EQ(op->FailReason(), "UpdateStarted ErrorUnknown");
  }
}

TEST_F(GooglePlayInAppUpdateServiceTest, AConsentGivenDuringTheDownloadStartsTheInstallOnceItIsDownloaded) {
  EXPECT_FALSE(service().ConfirmUpdateByUser()) << "no update under way";
  Offer();
  play().download = {.totalBytes = 1000, .seconds = 3.0f};
  Operation op = service().HandleNewVersionIfExisted();
  Step(4, kDt);
  EXPECT_EQ(op->Data().State(), UpdateState::DownloadUpdated);
  EXPECT_TRUE(service().ConfirmUpdateByUser());
  std::vector<UpdateState> seen;
  // Ten seconds, well past the 3-second download. Only repeats are collapsed, so a single frame at
  // UserActionRequired would still show up in the list.
  for (int frame = 0; frame < 40; ++frame) {
    Step(1, kDt);
    if (seen.empty() || seen.back() != op->Data().State()) seen.push_back(op->Data().State());
  }
  EXPECT_EQ(seen, (std::vector<UpdateState>{UpdateState::DownloadUpdated, UpdateState::UpdateStarted}))
      << "the install waited at UserActionRequired";
  EXPECT_EQ(playCalls().back(), "CompleteUpdate()");
  EXPECT_FALSE(op->IsComplete()) << "the store installs and restarts the app";
}

TEST_F(GooglePlayInAppUpdateServiceTest, AResumedInstallStaysPending) {
  Resumed(AppUpdateStatus::Installing);
  Operation op = service().HandleNewVersionIfExisted();
  Run(op, 10.0f);
  EXPECT_FALSE(op->IsComplete());
  EXPECT_EQ(op->Data().State(), UpdateState::UpdateStarted);
  EXPECT_EQ(service().HandleNewVersionIfExisted(), op);
}

TEST(InAppUpdateRecordsTest, TheProcessStoresProgressAndStateOnlyAndTheLogFormsNameTheirFields) {
  InAppUpdate::UpdateProcess process;
  process.SetDownloadingProgress(42);
  process.UserConfirmed = true;
  // UserConfirmed is set but absent from the JSON, so the stored form does not carry the consent.
  EXPECT_EQ(Engine::Json::Serialize(process), R"({"progress":42,"state":3})");

  namespace Play = Sdk::Play;
  using InAppUpdate::GooglePlay::Extensions;
  Play::AppUpdateInfo info;
  info.UpdateAvailability = Play::UpdateAvailability::UpdateAvailable;
  info.AppUpdateStatus = Play::AppUpdateStatus::Downloading;
  info.BytesDownloaded = 5;
  info.TotalBytesToDownload = 50;
  // Availability is written by name but the status as a number, and an unset staleness as JSON
  // null.
  EXPECT_EQ(Extensions::ToDict(&info).dump(),
            R"({"UpdateAvailability":"UpdateAvailable","UpdatePriority":0,"AppUpdateStatus":2,"BytesDownloaded":5,)"
            R"("TotalBytesToDownload":50,"AvailableVersionCode":0,"ClientVersionStalenessDays":null})");
  // A missing info becomes the text null under the key i, not JSON null; the failed operation
  // below uses the same form.
  EXPECT_EQ(Extensions::ToDict(nullptr).dump(), R"({"i":"null"})");
  Play::AppUpdateOperation<Play::AppUpdateInfo> failed;
  failed.Complete(Play::AppUpdateErrorCode::ErrorApiNotAvailable);
  EXPECT_EQ(Extensions::ToDict(failed).dump(), R"({"Error":2,"IsSuccessful":false,"i":"null"})");
  Play::AppUpdateOperation<Play::AppUpdateInfo> answered;
  answered.Complete(Play::AppUpdateErrorCode::NoError, info);
  EXPECT_EQ(Extensions::ToDict(answered)["i"], Extensions::ToDict(&info));
}

}  // namespace
}  // namespace InAppUpdateTesting
