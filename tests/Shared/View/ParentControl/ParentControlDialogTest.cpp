/*
 * Walks the parental gate's dialog through its user, policy and parent pages and checks the page
 * shown, the stored answers and the operation that startup waits for. Taps store the year, the
 * gender and the step in the service, and the operation stays open until the step reaches Granted.
 * A birth year of 2013 goes from the policy straight to Granted, while 2014 has to pass the parent
 * page. The later tests store answers and a step first and then initialize a new service, because
 * the dialog is set up from what is stored.
 */
#include <gtest/gtest.h>

#include "Shared/Service/ParentControl/ParentControlFixture.h"

using namespace ParentControlTesting;

namespace {

class ParentControlDialogTest : public ParentControlTest {
 protected:
  void SetUp() override {
    ParentControlTest::SetUp();
    // Set after the base setup so that nothing there can overwrite it; each test in this class
    // starts with the switch on.
    remoteSwitch->Set(true);
  }
  // The stored answers and step of an earlier run.
  void Store(int year, int gender, GateStep step = GateStep::NotStarted) {
    service().SaveYear(year);
    service().SaveGender(gender);
    service().SetStep(step);
  }
  // Both signs must agree: a cell with an active background but text that is not white, or the
  // reverse, counts as not selected.
  static bool Selected(const YearItem& cell) {
    return cell.background->activeSelf() && cell.yearText->color() == Engine::Color::white();
  }
};

TEST_F(ParentControlDialogTest, ThirteenYearsOldPassesWithoutAParentAndTheAnswersOutliveARestart) {
  auto startUp = Open();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(Page(), "user");
  EXPECT_FALSE(OkEnabled());
  EXPECT_FALSE(startUp->IsComplete());

  // A gender alone on a first start: the default year counts for nothing.
  TapGender(1);
  // The tap itself stores the gender, before OK is pressed, yet OK stays off until a year has been
  // tapped too.
  EXPECT_EQ(service().GetGender(), 1);
  EXPECT_FALSE(OkEnabled());

  TapYear(2013);
  EXPECT_EQ(service().GetYear(), 2013);
  EXPECT_TRUE(OkEnabled());
  Engine::Scroller& list = *dialog()->userInfoGroup.yearScroller.Get();
  // Checked both ways: the visible cell for 2013 must be highlighted and no other visible year may
  // be.
  for (Engine::ScrollerCellView* cell : list.activeCellViews()) {
    auto* item = dynamic_cast<YearItem*>(cell);
    EXPECT_EQ(Selected(*item), item->Year() == 2013) << item->Year();
  }
  // The tapped year glides to the middle while the mask keeps fingers off the list.
  EXPECT_TRUE(dialog()->userInfoGroup.yearScrollMask->raycastTarget());
  Step(40);
  EXPECT_FALSE(dialog()->userInfoGroup.yearScrollMask->raycastTarget());
  // The list starts at 1900, so 2013 is cell 113. The list stops at cell 112, one earlier, which
  // leaves the tapped year in the middle.
  EXPECT_FLOAT_EQ(list.scrollPosition(), list.GetCellPosition(2013 - 1900 - 1));

  Tap(*dialog()->userInfoGroup.okButton.Get());
  EXPECT_EQ(Page(), "policy");
  EXPECT_EQ(service().GetStep(), GateStep::Policy);
  // Kept across the accept tap, which takes the dialog off the scene's list, so that its parent
  // group can still be checked afterwards.
  Engine::Ref<ParentControlDialog> shown(dialog());
  Tap(*shown->policyGroup.acceptButton.Get());
  EXPECT_EQ(service().GetStep(), GateStep::Granted);
  EXPECT_TRUE(startUp->IsComplete() && startUp->IsSuccess());
  EXPECT_TRUE(service().IsInitialized());
  EXPECT_FALSE(shown->parentGroup.rootObject->activeSelf());
  EXPECT_TRUE(scene->Dialogs().empty());
  // Leaving the dialog list and destroying the object are separate steps; sixty frames give the
  // second one time to finish.
  Step(60);
  EXPECT_TRUE(Engine::Scene::FindObjectsOfType<ParentControlDialog>().empty());

  // Reloading the preferences and using a second service makes the values below come from storage,
  // not from the first service's memory.
  Engine::Prefs::Reload();
  ParentControlService restarted;
  restarted.Inject(container);
  EXPECT_EQ(restarted.GetStep(), GateStep::Granted);
  EXPECT_EQ(restarted.GetYear(), 2013);
  EXPECT_EQ(restarted.GetGender(), 1);
  EXPECT_TRUE(restarted.Initialize()->IsSuccess());
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

TEST_F(ParentControlDialogTest, TwelveYearsOldNeedsAParentsGrant) {
  auto startUp = Open();
  // Year first, then gender: OK waits for both.
  TapYear(2014);
  EXPECT_FALSE(OkEnabled());
  TapGender(0);
  EXPECT_TRUE(OkEnabled());
  Tap(*dialog()->userInfoGroup.okButton.Get());
  Tap(*dialog()->policyGroup.acceptButton.Get());
  EXPECT_EQ(Page(), "parent");
  EXPECT_EQ(service().GetStep(), GateStep::ParentPermission);
  EXPECT_FALSE(startUp->IsComplete());

  Tap(*dialog()->parentGroup.grantButton.Get());
  EXPECT_EQ(service().GetStep(), GateStep::Granted);
  EXPECT_TRUE(startUp->IsSuccess());
  EXPECT_TRUE(scene->Dialogs().empty());
}

TEST_F(ParentControlDialogTest, AStoredStepReopensItsPage) {
  struct Case {
    GateStep stored;
    const char* page;
  };
  const Case cases[] = {
      {GateStep::AskUserInfo, "user"}, {GateStep::Policy, "policy"}, {GateStep::ParentPermission, "parent"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The year 2010 needs no parent, yet a stored ParentPermission still opens the parent page:
    // the stored step decides, not the age.
    Store(2010, 1, c.stored);
    ParentControlService gate;
    gate.Inject(container);
    auto op = gate.Initialize();
    Step(40);
    EXPECT_EQ(Page(), c.page);
    EXPECT_FALSE(op->IsComplete());
    // Closes this case's dialog and lets it go away, so that the next case does not find it in
    // place of its own.
    scene->HideAllDialog(false);
    Step(60);
  }
}

TEST_F(ParentControlDialogTest, StoredAnswersSetUpThePageAndTheListLandsOnTheStoredYear) {
  struct Case {
    const char* name;
    int year, gender;
    bool ok;
    int toggleOn;  // -1: none
    int landsOn;   // the first cell in view; -1: no jump
  };
  // The year 2000 is cell 100 and lands one earlier, at 99; 1900 is cell 0 and has nothing before
  // it, so it lands at 0. The 126 cells cover 1900 to 2025, so 2026 has none: OK stays off and the
  // list does not move.
  const Case cases[] = {
      {"answered", 2000, 0, true, 0, 99},
      {"the first year", 1900, 2, true, 2, 0},
      {"a gender no toggle stands for", 2000, 3, false, -1, 99},
      {"a year the list does not offer", 2026, 1, false, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.year, c.gender);
    ParentControlService gate;
    gate.Inject(container);
    gate.Initialize();
    ParentControlDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(OkEnabled(), c.ok);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->userInfoGroup.genderToggles[i]->isOn(), i == c.toggleOn) << i;
    // The group may have no toggle on only when the stored gender matches none of them; otherwise
    // one has to stay on.
    EXPECT_EQ(d->userInfoGroup.genderGroup->allowSwitchOff(), c.toggleOn < 0);
    Engine::Scroller& list = *d->userInfoGroup.yearScroller.Get();
    Step(2);
    EXPECT_EQ(list.NumberOfCells(), 0) << "filled three frames after showing";
    Step(1);
    EXPECT_EQ(list.NumberOfCells(), 126);
    EXPECT_FLOAT_EQ(list.scrollPosition(), c.landsOn < 0 ? 0.0f : list.GetCellPosition(c.landsOn));
    scene->HideAllDialog(false);
    Step(60);
  }
}

}  // namespace
