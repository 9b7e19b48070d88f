/*
 * Checks two consent views: a button that reopens the consent form and a toggle that stores the
 * do-not-sell choice. The SDK is scripted first and the view is shown afterwards, because the edit
 * button takes its state from the consent status at each showing. Screen tracking and the stored
 * privacy string serve as evidence of what the views did. Both views are also made without a
 * consent service, where the button stays disabled and the toggle stores nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Shared/Service/Ump/UmpFixture.h"
#include "Shared/View/Ump/DoNotSellToggleView.h"
#include "Shared/View/Ump/EditConsentView.h"

using namespace UmpTesting;
using Sdk::Ump::ConsentStatus;
using Shared::View::Ump::DoNotSellToggleView;
using Shared::View::Ump::EditConsentView;
using Strings = std::vector<std::string>;

namespace {

class ConsentViewsTest : public UmpTest {
 protected:
  // The SDK has answered the status request with `status`.
  void StatusKnown(ConsentStatus status) {
    script().consentStatus = status;
    // The script offers a form for each status except NotRequired.
    script().formAvailable = status != ConsentStatus::NotRequired;
    Sdk::Ump::ConsentInformation::Update({}, nullptr);
    Step();
  }
  // A view with its controls as its template builds them, then shown.
  EditConsentView* ShowEditView() {
    Engine::SceneObject* o = Engine::SceneObject::Create("EditConsent");
    o->SetActive(false);
    auto* view = o->AddComponent<EditConsentView>();
    view->editButton = o->AddComponent<Engine::Button>();
    // Activated only once editButton is set, because the view decides the button's state when it
    // is shown.
    o->SetActive(true);
    Step();
    return view;
  }
  Engine::Toggle* ShowToggleView() {
    Engine::SceneObject* o = Engine::SceneObject::Create("DoNotSell");
    auto* toggle = o->AddComponent<Engine::Toggle>();
    // No field is filled in here: the view works with the toggle on its own object, so the toggle
    // is added first.
    o->AddComponent<DoNotSellToggleView>();
    Step();
    return toggle;
  }
  // Views made while no consent service is bound.
  template <class Show>
  auto WithoutService(Show show) {
    Shared::Core::IoC::Container empty;
    Shared::Core::IoC::IoCExtensions::SetInstance(&empty);
    auto* shown = show();
    // Puts the fixture's container back before returning, since the empty one is a local and would
    // leave the shared instance dangling. The view has already had its frame by then.
    Shared::Core::IoC::IoCExtensions::SetInstance(container.get());
    return shown;
  }
};

TEST_F(ConsentViewsTest, TheEditButtonIsOfferedWhileConsentIsRequiredOrObtained) {
  const struct {
    ConsentStatus status;
    bool enabled;
  } cases[] = {{ConsentStatus::Unknown, false},
               {ConsentStatus::NotRequired, false},
               {ConsentStatus::Required, true},
               {ConsentStatus::Obtained, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Engine::Enum<ConsentStatus>::Name(c.status));
    // Unknown is the state before any answer, so this case sends no request.
    if (c.status != ConsentStatus::Unknown) StatusKnown(c.status);
    EditConsentView* view = ShowEditView();
    EXPECT_EQ(view->editButton->interactable(), c.enabled);
    // Checked again at each showing.
    StatusKnown(c.enabled ? ConsentStatus::NotRequired : ConsentStatus::Obtained);
    // The status now calls for the opposite result: Required has become NotRequired and turns the
    // button off, while Unknown has become Obtained and turns it on.
    view->sceneObject().SetActive(false);
    view->sceneObject().SetActive(true);
    EXPECT_EQ(view->editButton->interactable(), !c.enabled);
    Sdk::Ump::StandIn::Current().Reset();
  }
  // Obtained would enable the button, so a disabled one below can come only from the missing
  // service.
  StatusKnown(ConsentStatus::Obtained);
  EditConsentView* orphan = WithoutService([&] { return ShowEditView(); });
  EXPECT_FALSE(orphan->editButton->interactable());
}

TEST_F(ConsentViewsTest, AfterAnEditWhateverItsOutcomeTheScreenBehindIsTracked) {
  const struct {
    const char* name;
    bool loadFails;
    Strings screens;
  } cases[] = {
      {"the form shown and answered", false, {"ump", "settings"}},
      {"the form failed to load", true, {"settings"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sdk::Ump::StandIn::Current().Reset();
    StatusKnown(ConsentStatus::Obtained);
    if (c.loadFails) script().load.error = Sdk::Ump::FormError{2, "no form"};
    // Cleared after the setup, so that the lists below hold only what the view and its form track.
    TrackingTest::SentEvents().clear();
    EditConsentView* view = ShowEditView();
    view->editButton->Click();
    // The click itself tracks nothing; the form loads and closes over the frames that follow.
    EXPECT_TRUE(TrackedScreens().empty());
    Step(10);
    // A form that opens is a screen of its own and gives "ump" before "settings". When loading
    // fails there is no "ump", but "settings" is still tracked.
    EXPECT_EQ(TrackedScreens(), c.screens);
  }
}

TEST_F(ConsentViewsTest, TheDoNotSellToggleStoresItsChoiceAndShowsItAgainLater) {
  Engine::Toggle* toggle = ShowToggleView();
  EXPECT_FALSE(toggle->isOn());
  toggle->SetIsOn(true);
  // Only the third character follows the toggle: 1YYN when it is on, 1YNN when it is off.
  EXPECT_EQ(UsPrivacy(), "1YYN");
  EXPECT_FALSE(ReceiverCalls().empty());
  // A second view made later starts on, so the state comes from the stored choice and not from the
  // first toggle.
  EXPECT_TRUE(ShowToggleView()->isOn());

  // Changes made in the editor store nothing.
  Engine::Application::SetIsEditor(true);
  toggle->SetIsOn(false);
  EXPECT_EQ(UsPrivacy(), "1YYN");
  Engine::Application::SetIsEditor(false);
  // The editor change left the toggle off, so it goes on first to make the switch to off a real
  // change that gets stored.
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  EXPECT_EQ(UsPrivacy(), "1YNN");
}

TEST_F(ConsentViewsTest, WithoutAConsentServiceTheToggleShowsOffAndStoresNothing) {
  // Stores the choice as on, so a toggle that shows off proves that it was not read, and 1YYN at
  // the end proves that off was not written.
  service().UpdateUsPrivacyValue(true);
  Engine::Toggle* toggle = WithoutService([&] { return ShowToggleView(); });
  EXPECT_FALSE(toggle->isOn());
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  EXPECT_EQ(UsPrivacy(), "1YYN");
}

}  // namespace
