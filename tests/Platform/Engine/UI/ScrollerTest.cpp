/*
 * Drives a Scroller over a list of sized rows and checks which rows exist, where they lie and
 * where the scroll position ends up. Rows is the data source: the scroller asks it for the count,
 * the sizes and a cell for a row coming into view, and the cell is drawn from the scroller's own
 * pool. The tests call ReloadData before scrolling or jumping and read the outcome through
 * Visible.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Templates.h"
#include "UIFixture.h"

using namespace Engine;

namespace {

class Row : public ScrollerCellView {
  ENGINE_COMPONENT("Test.Row")
 public:
  int shown = -1;
};

// 100 rows of 100 units, or of the sizes given.
class Rows : public Behaviour, public IScrollerDataSource {
  ENGINE_COMPONENT("Test.Rows")
 public:
  std::vector<float> sizes = std::vector<float>(100, 100.0f);
  Row* prefab = nullptr;
  int made = 0;

  int GetNumberOfCells(Scroller&) override { return static_cast<int>(sizes.size()); }
  float GetCellViewSize(Scroller&, int i) override { return sizes[static_cast<std::size_t>(i)]; }
  ScrollerCellView* GetCellView(Scroller& scroller, int i) override {
    auto* row = static_cast<Row*>(scroller.GetCellView(*prefab));
    // A reused row still carries its previous index, so it is set on each request; Visible
    // compares it with the scroller's own index.
    row->shown = i;
    // Counts requests, not objects built: a recycled row adds one as well.
    ++made;
    return row;
  }
};

class ScrollerTest : public TestSupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Templates::Register("Test/Row", [] {
      auto* rt = RectTransform::Create("Row");
      rt->sceneObject().AddComponent<Image>();
      rt->sceneObject().AddComponent<Row>();
      return &rt->sceneObject();
    });
    Canvas* canvas = MakeCanvas();
    // Centred on the 1080 x 1920 screen, the view covers y 810 to 1110, so three 100-unit rows
    // fill it.
    RectTransform* view = MakeRect(*canvas, "list", {0, 0}, {400, 300});
    view->sceneObject().AddComponent<Image>();
    view->sceneObject().AddComponent<RectMask2D>();
    scroller = view->sceneObject().AddComponent<Scroller>();
    rows = view->sceneObject().AddComponent<Rows>();
    // Set before the source is handed over, since GetCellView dereferences it.
    rows->prefab = Templates::Load("Test/Row")->GetComponent<Row>();
    scroller->SetDataSource(rows);
  }
  void TearDown() override { Templates::Unregister("Test/Row"); }

  std::vector<int> Visible() const {
    std::vector<int> out;
    for (ScrollerCellView* cell : scroller->activeCellViews()) {
      EXPECT_EQ(static_cast<Row*>(cell)->shown, cell->dataIndex());
      out.push_back(cell->dataIndex());
    }
    return out;
  }

  Scroller* scroller = nullptr;
  Rows* rows = nullptr;
};

TEST_F(ScrollerTest, OnlyTheRowsInViewExistAndLeavingRowsAreReused) {
  scroller->ReloadData();
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(scroller->scrollSize(), 9700.0f);
  scroller->SetScrollPosition(250);
  // The span 250 to 550 cuts through rows 2 and 5, hence four rows; row 2 stays from before and
  // only 3, 4 and 5 are requested.
  EXPECT_EQ(Visible(), (std::vector<int>{2, 3, 4, 5}));
  // Row 3 starts 300 down the content: its top (the pivot) lies 50 below the view's top.
  EXPECT_NEAR(scroller->GetCellViewAtDataIndex(3)->transform().position().y, 960 + 150 - 50, 1e-3f);
  scroller->SetScrollPosition(5000);
  EXPECT_EQ(Visible(), (std::vector<int>{50, 51, 52}));
  EXPECT_EQ(rows->made, 3 + 3 + 3);
  EXPECT_EQ(scroller->content().childCount(), 4);  // at most four rows were ever needed at once

  // A position past the end is clamped to the scroll size, 10000 - 300 = 9700.
  scroller->SetScrollPosition(1e9f);
  EXPECT_EQ(scroller->scrollPosition(), 9700.0f);
  EXPECT_EQ(Visible(), (std::vector<int>{97, 98, 99}));
}

TEST_F(ScrollerTest, ReloadDataReadsTheSourceAgain) {
  scroller->SetSpacing(10);
  scroller->SetPadding(20, 20);
  rows->sizes = {50, 400, 50};
  // The argument sets where the list starts after the reload; 1 means its far end.
  scroller->ReloadData(1.0f);
  // 20 + 50 + 10 + 400 + 10 + 50 + 20 = 560 long, 260 beyond the view.
  EXPECT_EQ(scroller->scrollSize(), 260.0f);
  EXPECT_EQ(scroller->scrollPosition(), 260.0f);
  EXPECT_EQ(Visible(), (std::vector<int>{1, 2}));
  EXPECT_EQ(scroller->GetCellPosition(2), 490.0f);
  rows->sizes.clear();
  scroller->ReloadData();
  EXPECT_TRUE(Visible().empty());
  EXPECT_EQ(scroller->scrollSize(), 0.0f);
}

TEST_F(ScrollerTest, JumpsEaseToTheRowAndComplete) {
  scroller->ReloadData();
  int completed = 0;
  // With a duration of 0 the jump finishes and calls back inside the call, with no frame stepped.
  scroller->JumpToDataIndex(10, 0, 0, Ease::Linear, 0, [&] { ++completed; });
  EXPECT_EQ(scroller->scrollPosition(), 1000.0f);
  EXPECT_EQ(completed, 1);
  // The row's middle to the view's middle.
  scroller->JumpToDataIndex(10, 0.5f, 0.5f);
  // Row 10's middle is at 1050; less half the view, 150, that gives 900.
  EXPECT_EQ(scroller->scrollPosition(), 900.0f);

  scroller->JumpToDataIndex(50, 0, 0, Ease::Linear, 1.0f, [&] { ++completed; });
  Step(30, 1.0f / 60.0f);
  EXPECT_NEAR(scroller->scrollPosition(), 900 + (5000 - 900) * 0.5f, 1.0f);
  // A later jump cancels this one without completing it.
  scroller->JumpToDataIndex(20, 0, 0, Ease::OutQuad, 0.5f, [&] { completed += 10; });
  Time::SetTimeScale(0);  // jumps run on unscaled time
  Step(31, 1.0f / 60.0f);
  EXPECT_EQ(scroller->scrollPosition(), 2000.0f);
  // 1 from the first jump plus 10 from the last; the cancelled jump would have made it 12.
  EXPECT_EQ(completed, 11);
  EXPECT_EQ(Visible(), (std::vector<int>{20, 21, 22}));
}

TEST_F(ScrollerTest, DraggingTheListScrollsItAndCancelsAJump) {
  scroller->ReloadData();
  // Without inertia the list rests where the drag leaves it.
  scroller->scrollRect().SetInertia(false);
  int completed = 0;
  scroller->JumpToDataIndex(50, 0, 0, Ease::Linear, 2.0f, [&] { ++completed; });
  Step();
  Script().Drag({540, 900}, {540, 1100}, 4);
  Step(120);
  EXPECT_EQ(completed, 0);
  float afterDrag = scroller->scrollPosition();
  EXPECT_GT(afterDrag, 100.0f);
  // Had the jump survived the drag, it would have gone on toward 5000.
  EXPECT_LT(afterDrag, 1000.0f);
  std::vector<int> visible = Visible();
  ASSERT_FALSE(visible.empty());
  // Truncation gives the row under the view's top edge: a position of 283 falls in row 2.
  EXPECT_EQ(visible.front(), static_cast<int>(afterDrag / 100));
}

}  // namespace
