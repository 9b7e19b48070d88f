/*
 * Tests the horizontal prize strip and the cells in it. The strip lays the configured rows out
 * three times, sizes a cell to a fifth of its width, and jumps so that a chosen cell index comes
 * to the left edge. A timed jump eases there, shows the ray and then runs its callback; a jump of
 * zero duration lands and calls back at once, without the ray. The rows and links have to be in
 * place before the strip's object is switched on, which is why the fixture builds it inactive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/UI/CellTemplates.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/Scroller.h"
#include "Scripts/View/Config/SpinItemConfig.h"
#include "Scripts/View/UI/HalfTime/HalfTimeSpinController.h"
#include "Scripts/View/UI/HalfTime/SpinItemCellView.h"
#include "UtilityFramework/Extensions/UIRectExtension.h"
#include "UtilityFramework/UI/ViewFixture.h"

namespace {

using Game::ERewardType;
using Game::HalfTimeSpinController;
using Game::SpinItemCellView;
using Game::SpinItemConfig;
using Game::SpinItemData;

// The power-up defaults to NONE, so coin and gem rows need only a kind and an amount.
SpinItemData Row(ERewardType reward, int amount, EPowerUpType powerUp = EPowerUpType::NONE) {
  SpinItemData row;
  row.rewardType = reward;
  row.powerUpType = powerUp;
  row.amount = amount;
  return row;
}

// The prize strip across the whole UI root, as the half-time popup holds it.
class SpinStripTest : public TestSupport::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Content::CellTemplates::Register();
  }
  void TearDown() override {
    for (const Engine::LogEntry& e : log().Entries())
      EXPECT_TRUE(e.type != Engine::LogType::Error && e.type != Engine::LogType::Exception) << e.text;
    Engine::Templates::Unregister(Content::CellTemplates::kSpinItemCellPath);
    Engine::Templates::Unregister(Content::CellTemplates::kSkinCellPath);
    ViewTest::TearDown();
  }

  // The rows replace the loaded table before the strip wakes; five rows: coins 10 to 50.
  HalfTimeSpinController* Strip(std::vector<SpinItemData> rows = FiveRows()) {
    // The table is a shared config, so each strip built here replaces what an earlier one left in
    // it.
    SpinItemConfig::E()->data = std::move(rows);
    Engine::RectTransform* rt = Engine::RectTransform::Create("Strip", UIManager::uiRectTransform());
    // The strip takes the root's full width, from which its cell size follows.
    UIRectExtension::StretchFullParent(*rt);
    // Kept inactive while the components are added and linked, so the controller does not wake
    // with a null scroller, prefab or ray.
    rt->sceneObject().SetActive(false);
    auto* scroller = rt->sceneObject().AddComponent<Engine::Scroller>();
    scroller->SetScrollDirection(Engine::Scroller::ScrollDirection::Horizontal);
    auto* strip = rt->sceneObject().AddComponent<HalfTimeSpinController>();
    strip->hScroller = scroller;
    strip->cellViewPrefab =
        Engine::Templates::Load(Content::CellTemplates::kSpinItemCellPath)->GetComponent<SpinItemCellView>();
    ray = &Engine::RectTransform::Create("Ray", rt)->sceneObject();
    ray->SetActive(false);
    strip->rayVfx = ray;
    rt->sceneObject().SetActive(true);
    return strip;
  }

  static std::vector<SpinItemData> FiveRows() {
    std::vector<SpinItemData> rows;
    for (int i = 1; i <= 5; ++i) rows.push_back(Row(ERewardType::COIN, 10 * i));
    return rows;
  }

  // The names of the cells in view, by data index, and the texts they show.
  static std::vector<std::string> Visible(HalfTimeSpinController& strip) {
    std::vector<std::string> out;
    // Lists the live cells, from left to right in the checks below, as "Cell 5 x10": the index in
    // the tripled data, then the amount shown.
    for (Engine::ScrollerCellView* cell : strip.hScroller->activeCellViews())
      out.push_back(cell->name() + " " + static_cast<SpinItemCellView*>(cell)->amountText->text());
    return out;
  }

  Engine::SceneObject* ray = nullptr;
};

TEST_F(SpinStripTest, FiveCellsSpanTheRootAndTheTableIsLaidOutThreeTimes) {
  HalfTimeSpinController* strip = Strip();
  const float width = UIManager::uiRectTransform()->rect().width;
  ASSERT_EQ(width, 1080.0f);
  // 1080 / 5 = 216, so exactly five cells fill the view.
  EXPECT_EQ(strip->CELL_SIZE, 216);
  std::vector<int> amounts;
  for (const SpinItemData& row : strip->data()) amounts.push_back(row.amount);
  EXPECT_EQ(amounts, (std::vector<int>{10, 20, 30, 40, 50, 10, 20, 30, 40, 50, 10, 20, 30, 40, 50}));
  EXPECT_EQ(strip->hScroller->NumberOfCells(), 15);
  EXPECT_EQ(Visible(*strip),
            (std::vector<std::string>{"Cell 0 x10", "Cell 1 x20", "Cell 2 x30", "Cell 3 x40", "Cell 4 x50"}));
}

TEST_F(SpinStripTest, TheCellSizeIsRoundedDown) {
  Engine::Screen::state().width = 1084;  // a fifth is 216.8
  // The root takes on the new screen width during a frame, so one has to run before the strip is
  // built and measures it.
  runtime().Frame(1.0f / 60.0f);
  ASSERT_EQ(UIManager::uiRectTransform()->rect().width, 1084.0f);
  // Rounding to the nearest would give 217, and five such cells would need 1085 units where there
  // are 1084.
  EXPECT_EQ(Strip()->CELL_SIZE, 216);
}

TEST_F(SpinStripTest, AJumpEasesOnRealTimeThenShowsTheRayAndRunsTheCallback) {
  HalfTimeSpinController* strip = Strip();
  Engine::Time::SetTimeScale(0.0f);  // the half-time popup pauses the match
  int calls = 0;
  bool rayWhenCalled = false;
  // With five rows a draw of row 0 stops the strip at row 5 + 0 - 2.
  strip->Jump(3, 2.0f, [&] {
    ++calls;
    rayWhenCalled = ray->activeSelf();
  });
  // 60 frames of 1/60 second are half of the two-second jump: the strip is moving, with no ray and
  // no callback yet.
  Step(60, 1.0f / 60.0f);
  const float halfway = strip->hScroller->scrollPosition();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 3.0f * 216.0f);
  EXPECT_FALSE(ray->activeSelf());
  EXPECT_EQ(calls, 0);

  // One frame more than the second half needs, so rounding in the summed frame times cannot leave
  // the jump just short of its end.
  Step(61, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(strip->hScroller->scrollPosition(), 3.0f * 216.0f);
  // Index 5 is the second copy of row 0, hence "x10". It stands in the middle of the five cells,
  // which is why the jump goes to two cells before it.
  EXPECT_EQ(Visible(*strip),
            (std::vector<std::string>{"Cell 3 x40", "Cell 4 x50", "Cell 5 x10", "Cell 6 x20", "Cell 7 x30"}));
  EXPECT_TRUE(ray->activeSelf());
  EXPECT_EQ(calls, 1);
  // The ray was already on when the callback ran, so the order is ray first, prize second.
  EXPECT_TRUE(rayWhenCalled);

  // Hiding the popup disables the strip, then puts it back without a ray.
  strip->sceneObject().SetActive(false);
  EXPECT_FALSE(ray->activeSelf());
  strip->sceneObject().SetActive(true);
  // An empty callback is allowed. The earlier one must not run again, so calls stays at 1.
  strip->Jump(0, 0.0f, {});
  Step();
  EXPECT_EQ(strip->hScroller->scrollPosition(), 0.0f);
  EXPECT_FALSE(ray->activeSelf());
  EXPECT_EQ(calls, 1);
}

TEST_F(SpinStripTest, AnInstantJumpStillHandsOutThePrize) {
  HalfTimeSpinController* strip = Strip();
  int calls = 0;
  strip->Jump(7, 0.0f, [&] { ++calls; });
  // Checked without stepping a frame: the callback has run by the time Jump returns.
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(strip->hScroller->scrollPosition(), 7.0f * 216.0f);
  EXPECT_FALSE(ray->activeSelf());
}

TEST_F(SpinStripTest, ANewJumpCancelsTheOneUnderWayWithoutItsCallback) {
  HalfTimeSpinController* strip = Strip();
  int first = 0, second = 0;
  strip->Jump(3, 2.0f, [&] { ++first; });
  Step(30);
  // Starts from wherever the first jump has got to. If the first were still running, the two would
  // fight over the scroll position and both callbacks could fire.
  strip->Jump(6, 1.0f, [&] { ++second; });
  Step(90);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(strip->hScroller->scrollPosition(), 6.0f * 216.0f);
}

TEST_F(SpinStripTest, TheDebugKeysJumpToRowThreeAndBackOverOneSecond) {
  HalfTimeSpinController* strip = Strip();
  Step();
  Script().PressKey(Engine::KeyCode::Q);
  // Two frames more than one second holds at 60 per second, to leave room for the frame in which
  // the key is seen.
  Step(62);
  EXPECT_FLOAT_EQ(strip->hScroller->scrollPosition(), 3.0f * 216.0f);
  EXPECT_TRUE(ray->activeSelf());
  Script().PressKey(Engine::KeyCode::W);
  Step(62);
  EXPECT_EQ(strip->hScroller->scrollPosition(), 0.0f);
}

TEST_F(SpinStripTest, AnEmptyTableGivesAnEmptyStrip) {
  // With no rows there is nothing to lay out three times, so the strip must cope with zero cells.
  HalfTimeSpinController* strip = Strip({});
  EXPECT_EQ(strip->hScroller->NumberOfCells(), 0);
  int calls = 0;
  strip->Jump(3, 0.0f, [&] { ++calls; });
  // The callback still runs, so a caller waiting for the jump to end is not left hanging, while
  // the position stays at 0 instead of 3 * 216.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(strip->hScroller->scrollPosition(), 0.0f);
}

TEST_F(SpinStripTest, ACellShowsItsPrizeIconAtItsOwnSizeAndTheAmountByKind) {
  const auto* prefab =
      Engine::Templates::Load(Content::CellTemplates::kSpinItemCellPath)->GetComponent<SpinItemCellView>();
  // Width and height differ, so a cell that swapped them or kept the template's size would fail
  // the size check.
  auto sprite = std::make_shared<Engine::Sprite>("Spin/Coin", Engine::Rect{0, 0, 96, 64});
  struct Case {
    SpinItemData row;
    const char* text;
  };
  // Coins read "x50" and extra time reads in seconds, "15s". BIGGER clears the text, while the
  // last two kinds do not touch it.
  const Case cases[] = {
      {Row(ERewardType::COIN, 50), "x50"},
      {Row(ERewardType::POWER_UP, 15, EPowerUpType::MORE_TIME), "15s"},
      {Row(ERewardType::POWER_UP, 1, EPowerUpType::BIGGER), ""},
      {Row(ERewardType::POWER_UP, 3, EPowerUpType::SPEED), "before"},  // not a spin prize: unchanged
      {Row(ERewardType::GEM, 5), "before"},
  };
  for (const Case& c : cases) {
    SpinItemCellView* cell = Engine::Instantiate(prefab, UIManager::uiRectTransform());
    // A marker text tells a cleared label from one that was left alone.
    cell->amountText->SetText("before");
    SpinItemData row = c.row;
    row.iconSprite = sprite;
    cell->SetData(row);
    EXPECT_EQ(cell->amountText->text(), c.text) << c.row.amount;
    EXPECT_EQ(cell->iconImage->sprite(), sprite);
    EXPECT_EQ(cell->iconImage->rectTransform().rect().size(), (Engine::Vector2{96, 64}));
  }
}

}  // namespace
