/*
 * Covers the pause and settings popups: their sound and vibration switches, the version line,
 * giving up a match, closing, and the consent controls. Most tests start a match or a home scene,
 * open a popup, tap its real buttons and compare saved settings, tracked events and the interrupt
 * screen. The pause popup stops time and the match, while the settings leave time running. Where a
 * flow depends on outside conditions, such as an ad that fails or a consent service that is
 * absent, a case table runs the same steps for each condition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Content/UI/GamePopupFixture.h"
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"

namespace {

using namespace GamePopupTesting;
using Game::PausePopup;
using Game::SettingPopup;
using TestSupport::AdShow;

class SettingPopupsTest : public GamePopupTest {
 public:
  // Has to run before the scene is built. Tests that skip it see the popups without a consent
  // service.
  void BindUmp() { container.BindInstance<RecordedUmp, Shared::Service::Ump::IUmpService>(ump, "Ump"); }
  PausePopup* OpenPause() {
    PausePopup::I()->Show();
    Step();
    return PausePopup::I();
  }
  // fromHome tells the popup which tab it was opened from, and so decides the screen it reports on
  // closing outside a match.
  SettingPopup* OpenSettings(bool fromHome) {
    SettingPopup::I()->Show({fromHome});
    Step();
    return SettingPopup::I();
  }
  // Which of each pair shows: the sound-effects pair, then the vibration pair.
  template <class Popup>
  static std::string Switches(const Popup& p) {
    std::string s;
    // Order is sound on, sound off, vibration on, vibration off. "-##-" therefore means sound is
    // off and vibration is on.
    for (const auto* b : {&p.sfxOnButton, &p.sfxOffButton, &p.vibrateOnButton, &p.vibrateOffButton})
      s += Active(b->Get()) ? "#" : "-";
    return s;
  }
};

TEST_F(SettingPopupsTest, EachSwitchFlipsItsSettingFromEitherFaceAndTheFacesFollow) {
  struct Case {
    const char* what;
    bool pause;
    bool sfx;
    const char* afterFirst;
    const char* afterSecond;
  };
  // Both settings start on, "#-#-". A first tap on sound gives "-##-" and on vibration "#--#"; a
  // second tap brings the start back, so each case leaves the settings as the next one expects
  // them.
  const Case cases[] = {
      {"pause: sound", true, true, "-##-", "#-#-"},
      {"pause: vibration", true, false, "#--#", "#-#-"},
      {"settings: sound", false, true, "-##-", "#-#-"},
      {"settings: vibration", false, false, "#--#", "#-#-"},
  };
  StartFirstMatch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int sfxChanges = 0;
    // The subscription is declared after the counter it refers to and so ends before it, once per
    // case.
    auto sfxChanged = CommonSaveData::OnSfxChanged().Scoped([&sfxChanges](bool) { ++sfxChanges; });
    // Taps whichever face is showing, so the first tap lands on the "on" button and the second on
    // the "off" button. The parameter is generic because the two popups are separate types that
    // share these field names.
    auto tapVisible = [&](auto* popup) {
      auto& on = c.sfx ? popup->sfxOnButton : popup->vibrateOnButton;
      auto& off = c.sfx ? popup->sfxOffButton : popup->vibrateOffButton;
      Tap(Active(on.Get()) ? on.Get() : off.Get());
    };
    auto run = [&](auto* popup) {
      EXPECT_EQ(Switches(*popup), "#-#-");
      tapVisible(popup);
      EXPECT_EQ(Switches(*popup), c.afterFirst);
      // The tapped setting is now off and the other still on: for a sound case c.sfx is true, so
      // sound must be false and vibration true.
      EXPECT_EQ(CommonSaveData::I()->soundSfx(), !c.sfx);
      EXPECT_EQ(CommonSaveData::I()->vibrate(), c.sfx);
      tapVisible(popup);
      EXPECT_EQ(Switches(*popup), c.afterSecond);
      EXPECT_TRUE(CommonSaveData::I()->soundSfx());
      EXPECT_TRUE(CommonSaveData::I()->vibrate());
      popup->Hide();
      Step();
    };
    if (c.pause)
      run(OpenPause());
    else
      run(OpenSettings(true));
    // Two flips of the sound raise two notifications; flipping the vibration must raise none.
    EXPECT_EQ(sfxChanges, c.sfx ? 2 : 0);
  }
}

TEST_F(SettingPopupsTest, BothPopupsShowTheVersionWithItsCodeAndHideTheirDebugButtons) {
  // The file's "v" differs from the application's version on purpose: the text takes "1.2.3" from
  // the application and only the code "45" from the file.
  resources.Write("version.json", R"({"v": "9.9.9", "c": "45"})");
  Engine::Application::SetVersion("1.2.3");
  BuildAtHome();
  PausePopup* pause = PausePopup::I();
  SettingPopup* settings = SettingPopup::I();
  pause->Show();
  settings->Show({true});
  Step();
  EXPECT_EQ(pause->versionText->text(), "Version 1.2.3 (45)");
  EXPECT_EQ(settings->versionText->text(), "Version 1.2.3 (45)");
  EXPECT_FALSE(Active(pause->debugButton.Get()));
  EXPECT_FALSE(Active(settings->debugButton.Get()));
  EXPECT_FALSE(Active(settings->restorePurchaseButton.Get()));
  EXPECT_EQ(settings->boardRect->sizeDelta().y, 1163.0f);
  EXPECT_EQ(settings->boardRect->sizeDelta().x, 900.0f);
}

// Pausing stops both the time scale and the game's own pause state, so closing has to undo the two
// together. The saved interrupt screen must return to the match as well, or a later interruption
// would be reported against the settings.
TEST_F(SettingPopupsTest, ThePauseFreezesTheMatchWhileUpAndTheBackKeyResumesIt) {
  StartFirstMatch();
  PausePopup* popup = OpenPause();
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(game()->IsPause());
  EXPECT_EQ(InterruptScreen(), "settings");
  TakeScreens();
  PressBack();
  Step(2);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(game()->IsPause());
  EXPECT_EQ(TakeScreens(), std::vector<std::string>{"game_play"});
  EXPECT_EQ(InterruptScreen(), "game_play");
  EXPECT_TRUE(level()->IsPlaying());
}

// One way the ad at the end of a match can turn out: adService says whether an ad service is bound
// at all, and show how the interstitial behaves.
struct GiveUpCase {
  const char* name;
  bool adService;
  AdShow show;
};

class GiveUpTest : public SettingPopupsTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpTest, TheLossIsTrackedBeforeAnyAdAndTheMatchIsLeftForHomeWhateverTheAdDoes) {
  const GiveUpCase& c = GetParam();
  GameFlowTesting::Bound bound;
  bound.ads = c.adService;
  Build(bound);
  Step();
  // No returning-player flags are set, so entering leads straight into a match.
  game()->FirstEnter();
  StepUntilPlaying();
  ASSERT_TRUE(level()->IsPlaying());
  // Lowered first, so that finding it raised later proves that this give-up tracked the end.
  gameEndTracked->Set(false);
  ads->interstitial.shows.push_back(c.show);
  // The remove-ads offer comes first and holds the ad back until it is answered.
  offer->applies = true;
  PausePopup* popup = OpenPause();
  // Both logs are emptied after the popup opens, so the checks below see only what the tap on home
  // causes.
  tracking.events.clear();
  journal.clear();
  Tap(popup->homeButton.Get());
  // With the offer still unanswered, the loss is already tracked, no ad has been asked for and the
  // match is still there. Tracking any later could lose the event if the player quits during the
  // ad.
  EXPECT_EQ(tracking.events, std::vector<std::string>{"game_end"});
  EXPECT_TRUE(gameEndTracked->Get());
  EXPECT_TRUE(ads->journal.empty());
  EXPECT_TRUE(level()->IsPlaying());

  offer->completed = true;
  // Answering the offer lets the flow go on; these frames are enough for the ad to end or fail and
  // for the level to exit.
  Step(6);
  // Without an ad service nothing is shown, yet the checks below are the same: the exit does not
  // depend on the ad.
  EXPECT_EQ(ads->journal,
            c.adService ? std::vector<std::string>{"interstitial.Show(game_end)"} : std::vector<std::string>{});
  EXPECT_NE(std::find(journal.begin(), journal.end(), "level:EXIT"), journal.end());
  EXPECT_EQ(game()->GetGameState(), Game::EGameState::HOME);
  EXPECT_FALSE(popup->IsShowing());
  // The menu that blocks input must be gone after a failed ad too, or home would take no taps.
  EXPECT_FALSE(UIManager::IsShowing("UI/BlockMenu"));
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(game()->IsPause());
}

INSTANTIATE_TEST_SUITE_P(SettingPopups, GiveUpTest,
                         ::testing::Values(GiveUpCase{"Shown", true, AdShow::After(3)},
                                           GiveUpCase{"Failed", true, AdShow::Fail()},
                                           GiveUpCase{"NoAdService", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingPopupsTest, TheLossIsTrackedAsGoingBackHomeWithThePlayTimeInWholeSeconds) {
  StartFirstMatch();
  // 42.9 is cut to 42, where rounding would report 43.
  CommonSaveData::I()->SetTotalPlayTime(42.9f);
  int reported = -1;
  std::string reason;
  // Stands in for the fixture's recorder to read the fields of the end event, which the cast picks
  // out from the other events. If none arrives, reported stays at -1 and the test fails.
  struct Spy final : Shared::Service::Tracking::ITrackingService {
    int* time;
    std::string* why;
    void Track(const Shared::Service::Tracking::TrackingScreen&) override {}
    void Track(Shared::Service::Tracking::ITrackingEvent& e) override {
      if (auto* end = dynamic_cast<Shared::Service::Tracking::TrackingEvent::GameEndParams*>(&e)) {
        *time = end->TotalPlayTime();
        *why = end->ReasonToDie().Value();
      }
    }
    void SetUserProperty(const std::string&, const Shared::Service::Tracking::TrackingValue&) override {}
  } spy;
  spy.time = &reported;
  spy.why = &reason;
  Shared::Service::Tracking::TrackingUtility::SetTrackingService(&spy);
  Tap(OpenPause()->homeButton.Get());
  // The spy is a local object, so it is taken out before the test returns and the fixture's
  // recorder is put back.
  Shared::Service::Tracking::TrackingUtility::ClearTrackingService(&spy);
  Shared::Service::Tracking::TrackingUtility::SetTrackingService(&tracking);
  EXPECT_EQ(reported, 42);
  EXPECT_EQ(reason, "back_home");
}

// How the scene is started, the tab the settings are opened from, and the screens expected on
// closing, with an empty list where none may be reported.
struct CloseCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
  // test through its public members.
  void (*enter)(SettingPopupsTest&);
  bool fromHome;
  std::vector<std::string> screens;
};

class CloseTest : public SettingPopupsTest, public ::testing::WithParamInterface<CloseCase> {};

// A running match wins over fromHome: the first case passes true and still expects "game_play". At
// home, true gives "home" and false gives "shop_skin".
TEST_P(CloseTest, ClosingTheSettingsReportsTheScreenItReturnsTo) {
  const CloseCase& c = GetParam();
  c.enter(*this);
  SettingPopup* popup = OpenSettings(c.fromHome);
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the settings do not freeze the game";
  EXPECT_EQ(InterruptScreen(), "settings");
  TakeScreens();
  Tap(popup->closeButton.Get());
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(TakeScreens(), c.screens);
  // When no screen is reported, the saved one stays at "settings", as the popup left it.
  EXPECT_EQ(InterruptScreen(), c.screens.empty() ? "settings" : c.screens[0]);
}

INSTANTIATE_TEST_SUITE_P(
    SettingPopups, CloseTest,
    ::testing::Values(CloseCase{"InAMatch", [](SettingPopupsTest& t) { t.StartFirstMatch(); }, true, {"game_play"}},
                      CloseCase{"HomeTab", [](SettingPopupsTest& t) { t.BuildAtHome(); }, true, {"home"}},
                      CloseCase{"SkinTab", [](SettingPopupsTest& t) { t.BuildAtHome(); }, false, {"shop_skin"}},
                      CloseCase{"StillLoading",
                                [](SettingPopupsTest& t) {
                                  // Without FirstEnter the game has reached neither home nor a
                                  // match, so closing has no screen to return to.
                                  t.Build();
                                  t.Step();
                                },
                                true,
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

// editLook is true where the "on" face of the edit-consent button is expected; the "off" face must
// then be hidden, and the other way round.
struct ConsentCase {
  const char* name;
  bool service;
  bool canEdit;
  bool editor;
  bool editLook;
  // The do-not-sell values sent by two taps on the switch.
  std::vector<bool> updates;
};

class ConsentTest : public SettingPopupsTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, TheConsentControlsFollowTheConsentServiceAndAreInertWithoutIt) {
  const ConsentCase& c = GetParam();
  // The service's answers, its binding and the editor flag are all settled before the scene and
  // the popup exist.
  ump->canEdit = c.canEdit;
  if (c.service) BindUmp();
  Engine::Application::SetIsEditor(c.editor);
  BuildAtHome();
  SettingPopup* popup = OpenSettings(true);
  EXPECT_EQ(Active(popup->editConsentOnButton.Get()), c.editLook);
  EXPECT_EQ(Active(popup->editConsentOffButton.Get()), !c.editLook);
  ToggleButton* toggle = popup->doNotSellTextToggle.Get();
  // Joins the states of both faces, so comparing with "on" or "off" also fails when both show
  // ("onoff") or neither does.
  auto on = [toggle] {
    return std::string(toggle->onObj->activeSelf() ? "on" : "") + (toggle->offObj->activeSelf() ? "off" : "");
  };
  EXPECT_EQ(on(), "off");
  Tap(toggle);
  // With a working service the first tap turns the switch on and the second off, sending true and
  // then false. In the inert cases it stays off and nothing is sent.
  EXPECT_EQ(on(), c.updates.empty() ? "off" : "on");
  Tap(toggle);
  EXPECT_EQ(on(), "off");
  EXPECT_EQ(ump->updates, c.updates);
}

// The first case leaves canEdit true to show that an unbound service has no say. The last one
// binds a service that allows editing, yet the editor flag alone turns the controls off.
INSTANTIATE_TEST_SUITE_P(SettingPopups, ConsentTest,
                         ::testing::Values(ConsentCase{"NoConsentService", false, true, false, false, {}},
                                           ConsentCase{"CannotEdit", true, false, false, false, {true, false}},
                                           ConsentCase{"CanEdit", true, true, false, true, {true, false}},
                                           ConsentCase{"InTheEditor", true, true, true, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
