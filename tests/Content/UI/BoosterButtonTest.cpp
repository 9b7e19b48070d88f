/*
 * Drives the two booster buttons with simulated taps and compares their faces, texts, stock,
 * chosen boosters, notifications and tracked resources. A test prepares the profile, calls Open()
 * with a level, acts, and often closes and reopens the panel, since a button refreshes when it is
 * shown. The state lives in singletons shared by the whole process, so the fixture resets them
 * before and after each test. A recording view replaces the buy popup, and Buy() imitates a
 * completed purchase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/UI/BoosterButtonLayout.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Localization.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Scripts/View/UI/Booster/BoosterBuyPopup.h"
#include "Scripts/View/UI/Booster/BoosterSelectView.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"
#include "UtilityFramework/UI/ViewFixture.h"

namespace {

using Game::BoosterManager;
using Game::BoosterSelectView;
using Game::EBoosterSelectState;
namespace Tracking = Shared::Service::Tracking;

// Stands in for the buy popup under its view id.
class BoosterBuyPopup : public TestSupport::RecordingView<BoosterBuyPopup> {
  ENGINE_COMPONENT("Test.BoosterBuyPopup")
};

// The defaulted comparison lets whole vectors of these be compared, which checks order and count
// along with the contents.
struct Resource {
  std::string type, currency;
  std::int64_t amount;
  std::string source;
  bool operator==(const Resource&) const = default;
};

// Keeps only the resource events. Other events fail the cast and are dropped, and screens and user
// properties are ignored, so an empty list means that nothing was earned or spent, not that
// nothing was tracked.
struct RecordingTracking : Tracking::ITrackingService {
  void Track(const Tracking::TrackingScreen&) override {}
  void Track(Tracking::ITrackingEvent& e) override {
    if (auto* r = dynamic_cast<Tracking::TrackingEvent::GameResourceParams*>(&e))
      resources.push_back({r->Type().Value(), r->CurrencyName().Value(), r->CurrencyAmount(), r->Source().Value()});
  }
  void SetUserProperty(const std::string&, const Tracking::TrackingValue&) override {}
  std::vector<Resource> resources;
};

// Runs in both SetUp() and TearDown(), so a test neither inherits stock, choices or tutorial flags
// nor leaves its own behind.
void FreshProfile() {
  SaveIO::ResetInstance();
  SaveManager::ResetInstance();
  BoosterManager::ResetInstance();
  CommonSaveData::NewInstance();
  TutorialSaveData::NewInstance();
  PowerupsSaveData::NewInstance();
}

// The two booster buttons on one panel of the UI root, as the selection popup holds them; the
// panel is shown again for every visit.
class BoosterButtonTest : public TestSupport::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Both locales define the same two keys, so a switch changes only the wording. The placeholder
    // takes the unlock level: "Level {0}" becomes "Level 9" for the bigger booster.
    resources.Write("Localization/en.json", R"({"DefaultStringTableCollection": {
        "booster.free": "Free", "booster.unlock_condition": "Level {0}"}})");
    resources.Write("Localization/de.json", R"({"DefaultStringTableCollection": {
        "booster.free": "Gratis", "booster.unlock_condition": "Stufe {0}"}})");
    FreshProfile();
    RegisterView<BoosterBuyPopup>({EUILayer::Popup});
    Tracking::TrackingUtility::SetTrackingService(&tracking);
    // The list is static and still holds the changes of the previous test.
    Changes().clear();
    // The lambda captures nothing and writes to the static list. The returned subscription is kept
    // in a member so that it lasts as long as the fixture.
    _stateChanged =
        BoosterSelectView::OnBoosterSelectStateChanged().Scoped([](BoosterSelectView* view, EBoosterSelectState s) {
          Changes().push_back({view->type, s});
        });
  }
  void TearDown() override {
    // The log is read before the cleanup, so only messages from the test itself and its setup
    // count. This makes a clean log a condition of each test in the fixture.
    for (const Engine::LogEntry& e : log().Entries())
      EXPECT_TRUE(e.type != Engine::LogType::Error && e.type != Engine::LogType::Exception) << e.text;
    Engine::Localization::SetSelectedLocale("en");
    Tracking::TrackingUtility::ClearTrackingService(&tracking);
    Shared::Core::IoC::IoCExtensions::Reset();
    FreshProfile();
    ViewTest::TearDown();
  }

  struct Change {
    EPowerUpType type;
    EBoosterSelectState state;
    bool operator==(const Change&) const = default;
  };
  static std::vector<Change>& Changes() {
    static std::vector<Change> changes;
    return changes;
  }

  // The level is written before the panel is built or shown, so the refresh on showing already
  // sees it. The buttons are built on the first call only; later calls reactivate the same panel,
  // which is how a repeat visit is played out.
  void Open(int level) {
    CommonSaveData::I()->SetLevel(level);
    if (!panel) {
      panel = Engine::RectTransform::Create("Panel", UIManager::uiRectTransform());
      bigger = Content::BoosterButtonLayout::Build(*panel, EPowerUpType::BIGGER, {-200, 0});
      moreTime = Content::BoosterButtonLayout::Build(*panel, EPowerUpType::MORE_TIME, {200, 0});
    } else {
      panel->sceneObject().SetActive(true);
    }
    Step();
  }
  void Close() { panel->sceneObject().SetActive(false); }

  // Which faces show: lock, unselect, select, and the plus mark.
  static std::string Faces(const BoosterSelectView& view) {
    std::string faces;
    faces += view.lockButton->sceneObject().activeSelf() ? "L" : "-";
    faces += view.unselectButton->sceneObject().activeSelf() ? "U" : "-";
    faces += view.selectButton->sceneObject().activeSelf() ? "S" : "-";
    faces += view.imagePlus->activeSelf() ? "+" : "-";
    return faces;
  }
  static std::string Text(const BoosterSelectView& view) { return view.amountText->text(); }
  static int Stock(EPowerUpType type) { return BoosterManager::I()->GetBoosterData(type).amount; }
  // Returns a copy, good for comparisons only. To change the choice a test has to go through the
  // manager's own list.
  static std::vector<EPowerUpType> Chosen() { return BoosterManager::I()->GetSelectBoosters(); }

  // The tap goes through the scripted input at the button's centre, so whatever covers that point
  // would receive it instead. The two steps let the input be processed.
  void Tap(const BoosterSelectView& view) {
    Script().Tap(CentreOf(Engine::RectTransform::Of(view.sceneObject())));
    Step(2);
  }
  // What the buy popup does once a booster is paid for.
  static void Buy(EPowerUpType type) {
    // The stock must grow before the event goes out, because listening buttons read the new amount
    // while handling it.
    ++BoosterManager::I()->GetBoosterData(type).amount;
    Game::BoosterBuyPopup::OnBoosterBought()(type);
  }

  TestSupport::TempDataDir data;
  TestSupport::TempResources resources;
  RecordingTracking tracking;
  Engine::RectTransform* panel = nullptr;
  BoosterSelectView* bigger = nullptr;
  BoosterSelectView* moreTime = nullptr;

 private:
  Engine::Event<BoosterSelectView*, EBoosterSelectState>::Subscription _stateChanged;
};

TEST_F(BoosterButtonTest, BelowTheUnlockLevelsBothButtonsShowTheirConditionAndIgnoreTaps) {
  // Level 8 is one short of the first unlock level, 9, and three short of the second, 11.
  Open(8);
  EXPECT_EQ(Faces(*bigger), "L---");
  EXPECT_EQ(Faces(*moreTime), "L---");
  EXPECT_EQ(Text(*bigger), "Level 9");
  EXPECT_EQ(Text(*moreTime), "Level 11");
  Tap(*bigger);
  EXPECT_FALSE(UIManager::IsShowing("UI/BoosterBuyPopup"));
  EXPECT_TRUE(Chosen().empty());
  EXPECT_TRUE(Changes().empty());
  EXPECT_TRUE(tracking.resources.empty());
}

TEST_F(BoosterButtonTest, EachBoosterIsGiftedOnceWhenItsUnlockLevelIsFirstReached) {
  Open(9);
  // The stock started at 0, so this unit is the gift. The checks below follow its effects: the
  // booster is selected at once, tracked as earned, marked as passed and written to the save file.
  EXPECT_EQ(Stock(EPowerUpType::BIGGER), 1);
  EXPECT_EQ(Text(*bigger), "Free");
  EXPECT_EQ(Faces(*bigger), "--S-");
  EXPECT_EQ(bigger->state(), EBoosterSelectState::SELECTED);
  EXPECT_EQ(Chosen(), (std::vector<EPowerUpType>{EPowerUpType::BIGGER}));
  EXPECT_TRUE(bigger->guideBiggerButton->sceneObject().activeSelf());
  EXPECT_EQ(tracking.resources, (std::vector<Resource>{{"earned", "booster_size_up", 1, "tutorial"}}));
  EXPECT_EQ(Changes(), (std::vector<Change>{{EPowerUpType::BIGGER, EBoosterSelectState::SELECTED}}));
  EXPECT_TRUE(TutorialSaveData::I()->biggerBoosterPassed());
  EXPECT_TRUE(Engine::Files::Exists(std::string(SaveIO::MANDATORY_SAVE_NAME)));
  EXPECT_EQ(Faces(*moreTime), "L---");

  // The hint goes away when tapped.
  Script().Tap(CentreOf(static_cast<Engine::RectTransform&>(bigger->guideBiggerButton->transform())));
  Step(2);
  EXPECT_FALSE(bigger->guideBiggerButton->sceneObject().activeSelf());

  // A second unit: the free label goes at the next visit, where the stock shows.
  Buy(EPowerUpType::BIGGER);
  Close();
  Open(9);
  EXPECT_EQ(Text(*bigger), "2");
  EXPECT_EQ(Stock(EPowerUpType::BIGGER), 2);

  // Level 10 lies between the two unlock levels, so nothing new may be given: the stock stays at 2
  // and the other button stays locked.
  Close();
  Open(10);
  EXPECT_EQ(Stock(EPowerUpType::BIGGER), 2);
  EXPECT_EQ(Faces(*moreTime), "L---");

  Close();
  Open(11);
  EXPECT_EQ(Stock(EPowerUpType::MORE_TIME), 1);
  EXPECT_EQ(Text(*moreTime), "Free");
  EXPECT_TRUE(moreTime->guideMoreTimeButton->sceneObject().activeSelf());
  // The tracked amount for extra time is 30 although the stock grew by 1, so the two figures must
  // not be compared. The single size-up entry also proves that the revisits gave no second gift.
  EXPECT_EQ(tracking.resources, (std::vector<Resource>{{"earned", "booster_size_up", 1, "tutorial"},
                                                       {"earned", "booster_plus_time", 30, "tutorial"}}));
  EXPECT_EQ(Stock(EPowerUpType::BIGGER), 2);
}

TEST_F(BoosterButtonTest, AFreeLabelStaysWhileTheGiftIsTheWholeStock) {
  // The first visit gives the gift and the second finds it unspent, with the stock still at 1, so
  // the label must survive the refresh.
  Open(9);
  Close();
  Open(9);
  EXPECT_EQ(Text(*bigger), "Free");
  // Used in a match: the label goes with the unit.
  --BoosterManager::I()->GetBoosterData(EPowerUpType::BIGGER).amount;
  Close();
  Open(9);
  EXPECT_EQ(Text(*bigger), "0");
  EXPECT_FALSE(bigger->showFreeText());
}

TEST_F(BoosterButtonTest, TogglingTheChoiceKeepsOneEntryAndNotifiesEachChange) {
  // Marking the gift as already given keeps level 12 from adding a unit, so the stock stays at the
  // 3 set on the next line.
  TutorialSaveData::I()->SetBiggerBoosterPassed(true);
  BoosterManager::I()->GetBoosterData(EPowerUpType::BIGGER).amount = 3;
  Open(12);
  EXPECT_EQ(Faces(*bigger), "-U--");
  EXPECT_EQ(Text(*bigger), "3");
  EXPECT_TRUE(Changes().empty());  // a refresh does not notify

  // An odd number of taps ends in the selected state. The list must then hold one entry, which
  // shows that the second tap removed what the first had added.
  Tap(*bigger);
  Tap(*bigger);
  Tap(*bigger);
  EXPECT_EQ(Faces(*bigger), "--S-");
  EXPECT_EQ(Chosen(), (std::vector<EPowerUpType>{EPowerUpType::BIGGER}));
  EXPECT_EQ(Changes(), (std::vector<Change>{{EPowerUpType::BIGGER, EBoosterSelectState::SELECTED},
                                            {EPowerUpType::BIGGER, EBoosterSelectState::AVAILABLE},
                                            {EPowerUpType::BIGGER, EBoosterSelectState::SELECTED}}));

  // Back from home the choice is fresh, and the button shows it.
  Close();
  // Cleared while the panel is hidden, so the button has to pick up the change from the manager
  // when it is shown again.
  BoosterManager::I()->GetSelectBoosters().clear();
  Open(12);
  EXPECT_EQ(Faces(*bigger), "-U--");
  EXPECT_EQ(bigger->state(), EBoosterSelectState::AVAILABLE);
}

TEST_F(BoosterButtonTest, OutOfStockATapOpensTheBuyPopupAndAPurchaseSelectsAtOnce) {
  // With both gifts marked as given, level 12 unlocks the two buttons but leaves their stock at 0.
  TutorialSaveData::I()->SetBiggerBoosterPassed(true);
  TutorialSaveData::I()->SetMoreTimeBoosterPassed(true);
  Open(12);
  EXPECT_EQ(Faces(*bigger), "-U-+");
  EXPECT_EQ(Text(*bigger), "0");
  EXPECT_EQ(bigger->state(), EBoosterSelectState::UN_AVAILABLE);

  Tap(*bigger);
  ASSERT_TRUE(UIManager::IsShowing("UI/BoosterBuyPopup"));
  BoosterBuyPopup* popup = BoosterBuyPopup::I();
  ASSERT_EQ(popup->inits.size(), 1u);
  // The popup receives two arguments: the booster kind as a plain int, and a null.
  ASSERT_EQ(popup->inits[0].size(), 2u);
  ASSERT_NE(popup->inits[0][0].TryGet<int>(), nullptr);
  EXPECT_EQ(*popup->inits[0][0].TryGet<int>(), static_cast<int>(EPowerUpType::BIGGER));
  EXPECT_TRUE(popup->inits[0][1].IsNull());

  Buy(EPowerUpType::MORE_TIME);  // another kind leaves this button alone
  EXPECT_EQ(Faces(*bigger), "-U-+");
  EXPECT_EQ(moreTime->state(), EBoosterSelectState::SELECTED);
  Buy(EPowerUpType::BIGGER);
  EXPECT_EQ(Faces(*bigger), "--S-");
  EXPECT_EQ(Text(*bigger), "1");
  // The order is that of the purchases, not of the buttons: MORE_TIME was bought first.
  EXPECT_EQ(Chosen(), (std::vector<EPowerUpType>{EPowerUpType::MORE_TIME, EPowerUpType::BIGGER}));
  EXPECT_EQ(Changes().back(), (Change{EPowerUpType::BIGGER, EBoosterSelectState::SELECTED}));

  // A closed selection hears of no purchase; it catches up when shown again.
  Close();
  // The stock is now 2 while the hidden button still reads 1; the reopening below brings them
  // together.
  Buy(EPowerUpType::BIGGER);
  EXPECT_EQ(Text(*bigger), "1");
  Open(12);
  EXPECT_EQ(Text(*bigger), "2");
}

TEST_F(BoosterButtonTest, ASelectedBoosterLeftWithoutStockStaysChosen) {
  TutorialSaveData::I()->SetMoreTimeBoosterPassed(true);
  BoosterManager::I()->GetBoosterData(EPowerUpType::MORE_TIME).amount = 1;
  Open(11);
  Tap(*moreTime);
  ASSERT_EQ(moreTime->state(), EBoosterSelectState::SELECTED);
  Close();
  // The unit is taken away while the panel is closed. On reopening the face follows the stock and
  // shows the plus mark, but the refresh does not remove the booster from the chosen list.
  BoosterManager::I()->GetBoosterData(EPowerUpType::MORE_TIME).amount = 0;
  Open(11);
  EXPECT_EQ(Faces(*moreTime), "-U-+");
  EXPECT_EQ(Chosen(), (std::vector<EPowerUpType>{EPowerUpType::MORE_TIME}));
}

TEST_F(BoosterButtonTest, ALocaleChangeRedrawsTheTexts) {
  Open(9);
  // No step or reopening follows, so the texts have to be redrawn during this call. The fixture
  // sets the locale back to English afterwards.
  Engine::Localization::SetSelectedLocale("de");
  EXPECT_EQ(Text(*bigger), "Gratis");
  EXPECT_EQ(Text(*moreTime), "Stufe 11");
}

}  // namespace
