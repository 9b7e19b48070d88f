#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Sdk/Play/AppUpdate.h"
#include "Platform/Sdk/Play/AppUpdateStandIn.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Sdk::Play;

class AppUpdateTest : public TestSupport::EngineTest {
 protected:
  AppUpdateScript& script() { return AppUpdateStandIn::Current().script(); }
  const std::vector<std::string>& calls() { return AppUpdateStandIn::Current().calls(); }
  // Availability is the only field set, and that is enough for StartUpdate to begin a download; a
  // default info is refused.
  static AppUpdateInfo Offered() {
    AppUpdateInfo info;
    info.UpdateAvailability = UpdateAvailability::UpdateAvailable;
    return info;
  }
};

TEST_F(AppUpdateTest, ByDefaultTheInfoOffersNoUpdateOnTheNextFrame) {
  AppUpdateManager manager;
  auto info = manager.GetAppUpdateInfo();
  EXPECT_FALSE(info->IsDone());
  // The result can't be read before the answer has arrived, and the next test shows the same throw
  // after a failed answer.
  EXPECT_THROW(info->GetResult(), std::logic_error);
  Step();
  ASSERT_TRUE(info->IsSuccessful());
  EXPECT_EQ(info->GetResult().UpdateAvailability, UpdateAvailability::UpdateNotAvailable);
  EXPECT_EQ(info->GetResult().AppUpdateStatus, AppUpdateStatus::Unknown);
  EXPECT_EQ(calls(), (std::vector<std::string>{"AppUpdateManager()", "GetAppUpdateInfo()"}));
}

TEST_F(AppUpdateTest, AScriptedInfoFailureAnswersAfterItsFrames) {
  script().infoError = AppUpdateErrorCode::ErrorApiNotAvailable;
  script().infoDelayFrames = 3;
  // The manager is a temporary that is gone after this line, so the operation has to live and
  // advance without it.
  auto info = AppUpdateManager().GetAppUpdateInfo();
  Step(2);
  EXPECT_FALSE(info->IsDone());
  Step();
  ASSERT_TRUE(info->IsDone());
  EXPECT_FALSE(info->IsSuccessful());
  EXPECT_EQ(info->Error(), AppUpdateErrorCode::ErrorApiNotAvailable);
  EXPECT_THROW(info->GetResult(), std::logic_error);
}

TEST_F(AppUpdateTest, ADownloadAdvancesWithRealTimeToItsFinalStatus) {
  struct Case {
    const char* name;
    AppUpdateStatus finalStatus;
    bool finishes;
    AppUpdateErrorCode error;
  };
  const Case cases[] = {
      {"downloaded", AppUpdateStatus::Downloaded, true, AppUpdateErrorCode::NoError},
      {"failed", AppUpdateStatus::Failed, true, AppUpdateErrorCode::ErrorUpdateFailed},
      {"downloaded, the request left open", AppUpdateStatus::Downloaded, false, AppUpdateErrorCode::NoError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning the whole struct resets the fields of the previous case as well.
    script().download = {
        .totalBytes = 1000, .seconds = 2.0f, .finalStatus = c.finalStatus, .finishes = c.finishes, .error = c.error};
    auto request = AppUpdateManager().StartUpdate(Offered(), AppUpdateOptions::FlexibleAppUpdateOptions());
    EXPECT_EQ(request->Status(), AppUpdateStatus::Downloading);
    EXPECT_EQ(request->BytesDownloaded(), 0);
    EXPECT_EQ(request->TotalBytesToDownload(), 1000);
    // Two frames of 0.25 s make 0.5 s of the 2 s download, a quarter, hence 250 of 1000 bytes.
    Step(2, 0.25f);
    EXPECT_EQ(request->Status(), AppUpdateStatus::Downloading);
    EXPECT_EQ(request->BytesDownloaded(), 250);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Error(), AppUpdateErrorCode::NoError);
    // Six more frames bring the total to exactly 2 s. The last case then shows Downloaded with all
    // bytes while the request stays open.
    Step(6, 0.25f);
    EXPECT_EQ(request->Status(), c.finalStatus);
    EXPECT_EQ(request->BytesDownloaded(), 1000);
    EXPECT_EQ(request->IsDone(), c.finishes);
    EXPECT_EQ(request->Error(), c.error);
  }
  EXPECT_EQ(calls().back(), "StartUpdate(\"Flexible\", false)");
}

TEST_F(AppUpdateTest, ARequestForAnInfoWithoutAnUpdateFailsAtOnce) {
  auto request = AppUpdateManager().StartUpdate(AppUpdateInfo{}, AppUpdateOptions::ImmediateAppUpdateOptions());
  // No Step comes before this check: the refusal is already there when StartUpdate returns.
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Status(), AppUpdateStatus::Failed);
  EXPECT_EQ(request->Error(), AppUpdateErrorCode::ErrorUpdateUnavailable);
  EXPECT_EQ(calls().back(), "StartUpdate(\"Immediate\", false)");
}

TEST_F(AppUpdateTest, TheInstallNeverAnswersUnlessAnErrorIsScripted) {
  AppUpdateManager manager;
  auto restarted = manager.CompleteUpdate();
  Step(100);
  EXPECT_FALSE(restarted->IsDone());

  // The script changes between two calls on one manager, so the second call is refused after two
  // frames.
  script().completeError = AppUpdateErrorCode::ErrorDownloadNotPresent;
  script().completeDelayFrames = 2;
  auto refused = manager.CompleteUpdate();
  Step();
  EXPECT_FALSE(refused->IsDone());
  Step();
  ASSERT_TRUE(refused->IsDone());
  EXPECT_EQ(refused->Error(), AppUpdateErrorCode::ErrorDownloadNotPresent);
  EXPECT_EQ(calls(), (std::vector<std::string>{"AppUpdateManager()", "CompleteUpdate()", "CompleteUpdate()"}));
}

}  // namespace
