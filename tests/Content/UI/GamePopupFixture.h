// The game scene of the game-flow tests with the game's real screens and popups of this group in
// place of the stand-ins, a rating service and a consent service that record their calls, and
// helpers to tap, read the tracked screens and the saved interrupt screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Content/GameFlow/GameFlowFixture.h"
#include "Content/UI/BoosterPopupTemplates.h"
#include "Content/UI/CoverTemplates.h"
#include "Content/UI/RatingPopupTemplates.h"
#include "Content/UI/SettingPopupTemplates.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Selectable.h"
#include "Scripts/View/UI/AdsBreak/AdsBreakMenu.h"
#include "Scripts/View/UI/AdsBreak/BlockMenu.h"
#include "Scripts/View/UI/AdsBreak/BlockNoAdsPopup.h"
#include "Scripts/View/UI/Booster/BoosterBuyPopup.h"
#include "Scripts/View/UI/Booster/BoosterSelectPopup.h"
#include "Scripts/View/UI/Rating/FakeRatingPopup.h"
#include "Scripts/View/UI/Rating/ThankYouPopup.h"
#include "Scripts/View/UI/Setting/PausePopup.h"
#include "Scripts/View/UI/Setting/SettingPopup.h"
#include "Scripts/View/UI/Tutorial/TutorialMenu.h"
#include "Shared/Service/StoreRating/IStoreRatingService.h"
#include "Shared/Service/Ump/IUmpService.h"

namespace GamePopupTesting {

// Rate counts its calls and hands back an operation that nobody completes here, so a test can read
// how often the store rating was asked for, while a caller that waits for the result gets none.
class RecordedRating final : public Shared::Service::StoreRating::IStoreRatingService {
 public:
  bool Validate() override { return true; }
  void IncreaseShownCountByOne() override {}
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Rate() override {
    ++rates;
    return std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
  }
  int rates = 0;
};

// Holds the consent switch in memory. A test sets canEdit before it opens the settings, and reads
// updates afterwards to see which values the switch sent.
class RecordedUmp final : public Shared::Service::Ump::IUmpService {
 public:
  bool IsInitialized() const override { return true; }
  // The operation has succeeded before it is returned, so start-up code that waits for consent is
  // not held up.
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override {
    auto done = std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
    done->Success();
    return done;
  }
  void InitUsPrivacyIfNotExisted() override {}
  void Sync() override {}
  bool CanEdit() override { return canEdit; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Edit() override {
    return std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
  }
  Shared::Entity::Ump::UmpEntity Get() override { return {}; }
  bool IsEnable() override { return true; }
  // The value is both logged in order and kept, so IsTurnOn answers with the last one sent. Two
  // taps from the initial false leave updates at {true, false} and the switch off again.
  bool UpdateUsPrivacyValue(bool isTurnOn) override {
    updates.push_back(isTurnOn);
    turnedOn = isTurnOn;
    return true;
  }
  bool IsTurnOn() override { return turnedOn; }

  bool canEdit = false;
  bool turnedOn = false;
  std::vector<bool> updates;
};

class GamePopupTest : public GameFlowTesting::GameFlowTest {
 public:
  void SetUp() override {
    GameFlowTest::SetUp();
    // Over the stand-ins of the same ids.
    Content::CoverTemplates::Register();
    Content::BoosterPopupTemplates::Register();
    Content::SettingPopupTemplates::Register();
    Content::RatingPopupTemplates::Register();
    ResetViews();
  }
  // An error or exception logged during a test fails it here, even if its own checks passed. The
  // views are dropped before their templates are unregistered, and the base is torn down last.
  void TearDown() override {
    for (const Engine::LogEntry& e : log().Entries())
      EXPECT_TRUE(e.type != Engine::LogType::Error && e.type != Engine::LogType::Exception) << e.text;
    ResetViews();
    // This flag and the editor flag below are static and outlive a test, so both go back to the
    // values the next test expects.
    Game::BoosterBuyPopup::enableRV() = true;
    Engine::Application::SetIsEditor(false);
    for (const char* path :
         {Content::CoverTemplates::kTutorialMenuPath, Content::BoosterPopupTemplates::kBuyPopupPath,
          Content::BoosterPopupTemplates::kSelectPopupPath, Content::SettingPopupTemplates::kPausePopupPath,
          Content::SettingPopupTemplates::kSettingPopupPath, Content::RatingPopupTemplates::kFakeRatingPopupPath,
          Content::RatingPopupTemplates::kThankYouPopupPath})
      Engine::Templates::Unregister(path);
    GameFlowTest::TearDown();
  }

  static void ResetViews() {
    Game::AdsBreakMenu::ResetInstance();
    Game::BlockMenu::ResetInstance();
    Game::BlockNoAdsPopup::ResetInstance();
    Game::TutorialMenu::ResetInstance();
    Game::BoosterBuyPopup::ResetInstance();
    Game::BoosterSelectPopup::ResetInstance();
    Game::PausePopup::ResetInstance();
    Game::SettingPopup::ResetInstance();
    Game::FakeRatingPopup::ResetInstance();
    Game::ThankYouPopup::ResetInstance();
  }

  // The scene at home, as for a returning player.
  void BuildAtHome(GameFlowTesting::Bound bound = {}) {
    // Both flags must be set before FirstEnter. On a fresh profile the same Build, Step and
    // FirstEnter lead into a match instead, which is how GiveUpTest starts one.
    TutorialSaveData::I()->SetFirstIngameEnterred(true);
    CommonSaveData::I()->SetFirstPlayed(true);
    Build(bound);
    Step();
    game()->FirstEnter();
  }

  // Goes through scripted input at the centre of the control, not through its handler, so the
  // control has to be reachable on screen. A null control fails the test but returns only from
  // Tap; the test body goes on.
  void Tap(Engine::Component* control) {
    ASSERT_NE(control, nullptr);
    Script().Tap(CentreOf(Engine::RectTransform::Of(control->sceneObject())));
    Step(2);
  }
  // Seconds of time in frames of a tenth of a second.
  void Wait(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

  // The screens tracked since the last call.
  std::vector<std::string> TakeScreens() {
    // Keeps the events that start with "screen:" and cuts those seven characters, so "screen:home"
    // becomes "home". The whole log is cleared, other events included, so a test that needs one of
    // those must read tracking.events first.
    std::vector<std::string> screens;
    for (const std::string& e : tracking.events)
      if (e.rfind("screen:", 0) == 0) screens.push_back(e.substr(7));
    tracking.events.clear();
    return screens;
  }
  // Gives an empty string when no screen has been saved yet.
  std::string InterruptScreen() const {
    auto it = interrupt->context.find("screen");
    return it == interrupt->context.end() ? std::string() : it->get<std::string>();
  }
  // A null pointer counts as inactive. Only the object's own flag is read, so a button inside a
  // hidden parent can still be reported as active.
  static bool Active(const Engine::Component* c) { return c && c->sceneObject().activeSelf(); }
  static bool Active(const Engine::SceneObject* o) { return o && o->activeSelf(); }

  // Neither service is bound by this fixture. A test that wants one binds it to the container
  // before the scene is built; otherwise the popups run without it.
  std::shared_ptr<RecordedRating> rating = std::make_shared<RecordedRating>();
  std::shared_ptr<RecordedUmp> ump = std::make_shared<RecordedUmp>();
};

}  // namespace GamePopupTesting
