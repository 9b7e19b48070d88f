#include <gtest/gtest.h>

#include <thread>

#include "Platform/Sdk/Android/Bridge.h"
#include "Platform/Sdk/Ump/StandIn.h"
#include "Support/EngineFixture.h"

using namespace Sdk::Ump;

namespace {

class UmpTest : public TestSupport::EngineTest {
 protected:
  std::string SharedString(const char* key) {
    // The fallback makes a key that was never written distinguishable from one holding an empty
    // string.
    return Sdk::Android::Bridge::Current().GetDefaultSharedPreferences().getString(key, "<none>");
  }
  StandIn& sdk = StandIn::Current();
};

TEST_F(UmpTest, TheUsersAnswerWritesTheConsentStringsThenReportsObtained) {
  // The script describes the whole flow up front; the status and the form become visible only once
  // the update has answered.
  sdk.script().consentStatus = ConsentStatus::Required;
  sdk.script().formAvailable = true;
  sdk.script().show.delayFrames = 3;
  sdk.script().gdprApplies = 1;
  sdk.script().tcString = "CPtc";
  sdk.script().purposeConsents = "1011";

  std::vector<std::string> steps;
  std::shared_ptr<ConsentForm> form;
  ConsentInformation::Update(ConsentRequestParameters{}, [&](const std::optional<FormError>& error) {
    steps.push_back(error ? "update error" : "updated");
  });
  // Update has been called but no frame has passed, so the scripted values must not show yet.
  EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
  Step();
  EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Required);
  EXPECT_TRUE(ConsentInformation::IsConsentFormAvailable());
  ConsentForm::Load([&](std::shared_ptr<ConsentForm> loaded, const std::optional<FormError>& error) {
    steps.push_back(error ? "load error" : "loaded");
    // The form is kept outside the callback because it is shown later, from the test body.
    form = std::move(loaded);
  });
  Step();
  ASSERT_TRUE(form);
  form->Show([&](const std::optional<FormError>& error) {
    // The strings are in place and the status is final when the dismissal is heard.
    steps.push_back(error ? "show error"
                          : "dismissed " + Engine::Enum<ConsentStatus>::Name(ConsentInformation::ConsentStatus()) +
                                " " + SharedString("IABTCF_TCString"));
  });
  // The show is scripted to take three frames, so after two of them nothing may have been written.
  Step(2);
  EXPECT_EQ(SharedString("IABTCF_TCString"), "<none>");
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"updated", "loaded", "dismissed Obtained CPtc"}));
  EXPECT_EQ(SharedString("IABTCF_PurposeConsents"), "1011");
  // The fallback of -1 can't be mistaken for the scripted value of 1, so a missing key fails the
  // check.
  EXPECT_EQ(Sdk::Android::Bridge::Current().GetDefaultSharedPreferences().getInt("IABTCF_gdprApplies", -1), 1);
  EXPECT_EQ(sdk.calls(),
            (std::vector<std::string>{R"(Update({"TagForUnderAgeOfConsent":false}))", "Load()", "Show()"}));
}

TEST_F(UmpTest, EachCallAnswersAsScripted) {
  int updates = 0;
  auto update = [&] {
    ConsentInformation::Update(ConsentRequestParameters{true}, [&](const std::optional<FormError>&) { ++updates; });
  };
  // Unanswered: never a callback, however long the wait.
  sdk.script().update.answers = false;
  update();
  Step(600);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Unknown);

  // An error leaves the status unknown; the default is not required, no form.
  sdk.script().update = {};
  // The reset just above is needed because the earlier script had answers set to false, which
  // would keep this error from being heard.
  sdk.script().update.error = FormError{2, "offline"};
  std::optional<FormError> heard;
  ConsentInformation::Update({}, [&](const std::optional<FormError>& error) { heard = error; });
  Step();
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->ErrorCode, 2);
  EXPECT_EQ(heard->Message, "offline");
  EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Unknown);
  sdk.script().update = {};
  update();
  Step();
  // The count is 1, not 2: the first update stays unanswered even after the script is changed.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::NotRequired);
  EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());

  // A load error gives no form; a dismissal error writes nothing; both may come off the main thread.
  sdk.script().load.error = FormError{1, "no form"};
  sdk.script().load.workerThread = true;
  std::thread::id loadedOn;
  bool gotForm = true;
  ConsentForm::Load([&](std::shared_ptr<ConsentForm> form, const std::optional<FormError>& error) {
    // The callback runs on another thread and writes to locals of the test, which are read only
    // after Step returns. The locals have to outlive the callback.
    loadedOn = std::this_thread::get_id();
    gotForm = form != nullptr;
    EXPECT_TRUE(error);
  });
  Step();
  EXPECT_FALSE(gotForm);
  EXPECT_NE(loadedOn, std::this_thread::get_id());

  sdk.script().load = {};
  // The load script was cleared first, since a form is needed before the dismissal error can be
  // tried.
  sdk.script().show.error = FormError{3, "closed"};
  std::shared_ptr<ConsentForm> form;
  ConsentForm::Load([&](std::shared_ptr<ConsentForm> loaded, const std::optional<FormError>&) { form = loaded; });
  Step();
  ASSERT_TRUE(form);
  bool dismissed = false;
  form->Show([&](const std::optional<FormError>& error) { dismissed = error.has_value(); });
  Step();
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(SharedString("IABTCF_TCString"), "<none>");
  // The failed show leaves the status that the last successful update set.
  EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::NotRequired);
  EXPECT_EQ(sdk.calls().front(), R"(Update({"TagForUnderAgeOfConsent":true}))");
}

}  // namespace
