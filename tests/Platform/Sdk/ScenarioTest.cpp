#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Sdk/AdQuality/StandIn.h"
#include "Platform/Sdk/Ads/StandIn.h"
#include "Platform/Sdk/AppMetrica/StandIn.h"
#include "Platform/Sdk/AppsFlyer/StandIn.h"
#include "Platform/Sdk/Aps/StandIn.h"
#include "Platform/Sdk/Facebook/StandIn.h"
#include "Platform/Sdk/Firebase/StandIn.h"
#include "Platform/Sdk/Play/AppUpdateStandIn.h"
#include "Platform/Sdk/Scenario.h"
#include "Platform/Sdk/Ump/StandIn.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

class ScenarioTest : public TestSupport::EngineTest {
 protected:
  TestSupport::TempFolder folder;
};

TEST_F(ScenarioTest, AFileSetsEachSection) {
  // The text mixes the value forms a section may hold: enum members by name, an enum as a plain
  // number, nested objects, free JSON and lists.
  folder.Write("sdk.json", R"({
    "firebase": {"dependencyStatus": "UnavailableUpdaterequired", "dependencyCheck": {"delayFrames": 4},
                 "messagingToken": "tok"},
    "appmetrica": {"activation": {"delayFrames": 2, "workerThread": true}},
    "appsflyer": {"conversionData": {"af_status": "Organic"}, "responseStatusCode": 500},
    "facebook": {"initializes": false},
    "ump": {"consentStatus": "Required", "formAvailable": true, "update": {"answers": false},
            "show": {"error": {"ErrorCode": 4, "Message": "gone"}}, "tcString": "CPx"},
    "levelplay": {"init": {"errorCode": 508}, "cappedPlacements": ["home"],
                  "units": [{"adUnitId": "rv", "load": {"outcome": "Failed", "delayFrames": 3}, "ready": false}]},
    "aps": {"outcome": "NoAnswer"},
    "adquality": {"error": "CONFIG_LOAD_TIMEOUT"},
    "appupdate": {"info": {"updateAvailability": "UpdateAvailable", "appUpdateStatus": 9, "totalBytesToDownload": 80},
                  "download": {"seconds": 4, "finalStatus": "Failed"}, "completeError": "ErrorUserCanceled"}
  })");
  Sdk::Scenario::LoadFile(folder.path() / "sdk.json");

  const auto& firebase = Sdk::Firebase::StandIn::Current().script();
  EXPECT_EQ(firebase.dependencyStatus, Sdk::Firebase::DependencyStatus::UnavailableUpdaterequired);
  EXPECT_EQ(firebase.dependencyCheck.delayFrames, 4);
  EXPECT_EQ(firebase.messagingToken, "tok");
  EXPECT_EQ(firebase.answers.delayFrames, 1);  // not named: the default
  const auto& appMetrica = Sdk::AppMetrica::StandIn::Current().script();
  EXPECT_EQ(appMetrica.activation.delayFrames, 2);
  EXPECT_TRUE(appMetrica.activation.workerThread);
  const auto& appsFlyer = Sdk::AppsFlyer::StandIn::Current().script();
  // Conversion data is kept as a JSON value, so its keys are free and aren't checked against a
  // list of settings.
  EXPECT_EQ(appsFlyer.conversionData, (Engine::JsonValue{{"af_status", "Organic"}}));
  EXPECT_EQ(appsFlyer.responseStatusCode, 500);
  EXPECT_FALSE(Sdk::Facebook::StandIn::Current().script().initializes);
  const auto& ump = Sdk::Ump::StandIn::Current().script();
  EXPECT_EQ(ump.consentStatus, Sdk::Ump::ConsentStatus::Required);
  EXPECT_TRUE(ump.formAvailable);
  EXPECT_FALSE(ump.update.answers);
  // The error is optional, so its presence is asserted before the lines below dereference it.
  ASSERT_TRUE(ump.show.error);
  EXPECT_EQ(ump.show.error->ErrorCode, 4);
  EXPECT_EQ(ump.show.error->Message, "gone");
  EXPECT_EQ(ump.tcString, "CPx");
  // Only update.answers was set to false; load is a separate answer and keeps its default of true.
  EXPECT_TRUE(ump.load.answers);
  const auto& levelPlay = Sdk::Ads::StandIn::Current().script();
  EXPECT_EQ(levelPlay.init.errorCode, 508);
  EXPECT_EQ(levelPlay.cappedPlacements, std::vector<std::string>{"home"});
  // A wrong count must end the test here, since the next lines index the first unit.
  ASSERT_EQ(levelPlay.units.size(), 1u);
  EXPECT_EQ(levelPlay.units[0].load.outcome, Sdk::Ads::LoadOutcome::Failed);
  EXPECT_EQ(levelPlay.units[0].load.delayFrames, 3);
  EXPECT_FALSE(levelPlay.units[0].ready);
  EXPECT_EQ(Sdk::Aps::StandIn::Current().script().outcome, Sdk::Aps::BidOutcome::NoAnswer);
  EXPECT_EQ(Sdk::AdQuality::StandIn::Current().script().error, Sdk::AdQuality::AdQualityInitError::CONFIG_LOAD_TIMEOUT);
  const auto& appUpdate = Sdk::Play::AppUpdateStandIn::Current().script();
  EXPECT_EQ(appUpdate.info.UpdateAvailability, Sdk::Play::UpdateAvailability::UpdateAvailable);
  EXPECT_EQ(static_cast<int>(appUpdate.info.AppUpdateStatus), 9);  // a status the store does not name
  EXPECT_EQ(appUpdate.info.TotalBytesToDownload, 80);
  // The file holds the integer 4, which is accepted for a float setting.
  EXPECT_EQ(appUpdate.download.seconds, 4.0f);
  EXPECT_EQ(appUpdate.download.finalStatus, Sdk::Play::AppUpdateStatus::Failed);
  EXPECT_EQ(appUpdate.completeError, Sdk::Play::AppUpdateErrorCode::ErrorUserCanceled);
  // Only completeError was named, so the info request stays without an error.
  EXPECT_FALSE(appUpdate.infoError);
}

TEST_F(ScenarioTest, ABadFileIsNamedAndChangesNothing) {
  // A null text stands for a file that doesn't exist; the problem is the part of the message that
  // follows the file path.
  struct Case {
    const char* text;
    const char* problem;
  };
  // The case with the misspelt consentStatuss matters most for the final check: its firebase
  // section is valid and comes before the bad one, so applying sections as they are read would
  // leave the token changed to "t".
  const Case cases[] = {
      {nullptr, "cannot be read"},
      {R"({"firebase": )", "malformed JSON"},
      {R"([1, 2])", "holds no JSON object"},
      {R"({"adjust": {}})", "adjust: is no SDK section"},
      {R"({"firebase": {"messagingToken": "t"}, "ump": {"consentStatuss": "Required"}})",
       "ump.consentStatuss: is no setting"},
      {R"({"ump": {"consentStatus": "Maybe"}})", "ump.consentStatus: 'Maybe' names no member"},
      {R"({"facebook": {"init": {"delayFrames": "soon"}}})",
       "facebook.init.delayFrames: expected an integer, got a string"},
      {R"({"appsflyer": {"conversionData": [1]}})", "appsflyer.conversionData: expected an object or null"},
      {R"({"appmetrica": 3})", "appmetrica: expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const auto file = folder.path() / "bad.json";
    // All cases share one path, so the file of the previous case is removed first. Removing a file
    // that isn't there is no error, which the first case relies on.
    std::filesystem::remove(file);
    if (c.text) folder.Write("bad.json", c.text);
    try {
      Sdk::Scenario::LoadFile(file);
      // ADD_FAILURE records the failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // The whole message is compared: the prefix, the file path, then the problem, which gives
      // the dotted path of the bad setting where there is one.
      EXPECT_EQ(std::string(e.what()), "SDK scenario " + file.string() + ": " + c.problem);
    }
  }
  // This is the token's default, still in place after all the bad files, though one of them
  // carried a valid token.
  EXPECT_EQ(Sdk::Firebase::StandIn::Current().script().messagingToken, "standin-messaging-token");
}

}  // namespace
