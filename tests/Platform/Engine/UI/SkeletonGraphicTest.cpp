/*
 * Steps a SkeletonGraphic through 0.1 s frames and counts how often its track entries complete.
 * SetUp gives the graphic two animation lengths, 1.0 s and 0.5 s, which are 10 and 5 frames.
 * SetAnimation returns an entry that the tests keep, to read its count or subscribe to Complete.
 * Time moves only inside Play, so the counts can be checked to the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/SkeletonGraphic.h"
#include "UIFixture.h"

namespace {

using Engine::SkeletonGraphic;

class SkeletonGraphicTest : public TestSupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Engine::Canvas* canvas = MakeCanvas();
    graphic = MakeRect(*canvas, "chaos", {}, {100, 100})->sceneObject().AddComponent<SkeletonGraphic>();
    graphic->SetAnimationDuration("init", 1.0f);
    graphic->SetAnimationDuration("chaos_state", 0.5f);
  }
  // Frames of 0.1 s.
  void Play(int frames) { Step(frames, 0.1f); }

  SkeletonGraphic* graphic = nullptr;
};

TEST_F(SkeletonGraphicTest, AnAnimationCompletesOnceAfterItsLengthOfScaledTime) {
  auto entry = graphic->SetAnimation(0, "init", false);
  int completions = 0;
  entry->Complete() += [&](Engine::SkeletonTrackEntry& e) {
    EXPECT_EQ(&e, entry.get());
    ++completions;
  };
  Play(5);
  Engine::Time::SetTimeScale(0.0f);
  Play(20);  // a paused game holds it
  EXPECT_EQ(completions, 0);
  Engine::Time::SetTimeScale(1.0f);
  // 5 + 4 frames make 0.9 s, just short of the end; the 20 paused frames add nothing.
  Play(4);
  EXPECT_EQ(completions, 0);
  Play(1);
  EXPECT_EQ(completions, 1);
  Play(20);
  EXPECT_EQ(completions, 1);
  // A finished entry stays current until another replaces it.
  EXPECT_EQ(graphic->GetCurrent(0), entry);
}

TEST_F(SkeletonGraphicTest, LoopsCompleteAtEachEndAndAReplacedEntryNever) {
  auto looped = graphic->SetAnimation(1, "chaos_state", true);
  auto replaced = graphic->SetAnimation(0, "init", false);
  int replacedCompletions = 0;
  replaced->Complete() += [&](Engine::SkeletonTrackEntry&) { ++replacedCompletions; };
  Play(3);
  auto next = graphic->SetAnimation(0, "chaos_state", false);
  Play(13);  // 1.6 s of the loop; past the replaced entry's end
  // The loop ends at 0.5, 1.0 and 1.5 s.
  EXPECT_EQ(looped->CompleteCount(), 3);
  EXPECT_TRUE(replaced->IsReplaced());
  EXPECT_EQ(replacedCompletions, 0);
  EXPECT_EQ(next->CompleteCount(), 1);

  // Hidden, it holds where it is.
  graphic->sceneObject().SetActive(false);
  Play(10);
  EXPECT_EQ(looped->CompleteCount(), 3);
  graphic->sceneObject().SetActive(true);
  // The loop resumes at 1.6 s, so 0.5 s more passes only the end at 2.0 s.
  Play(5);
  EXPECT_EQ(looped->CompleteCount(), 4);
}

TEST_F(SkeletonGraphicTest, AnUnknownAnimationIsLoggedAndCompletesOnTheNextFrame) {
  auto entry = graphic->SetAnimation(0, "missing", true);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "'missing'"), 1u);
  EXPECT_EQ(entry->CompleteCount(), 0);
  Play(1);
  // It completes once and does not repeat, although a loop was requested.
  EXPECT_EQ(entry->CompleteCount(), 1);
  Play(5);
  EXPECT_EQ(entry->CompleteCount(), 1);
  const std::vector<SkeletonGraphic::Play> plays = {{0, "missing", true}};
  EXPECT_EQ(graphic->plays(), plays);
}

TEST_F(SkeletonGraphicTest, ACompletionHandlerMayChainTheNextAnimation) {
  auto first = graphic->SetAnimation(0, "chaos_state", false);
  std::shared_ptr<Engine::SkeletonTrackEntry> second;
  // Runs while the first entry is completing and replaces it on the same track.
  first->Complete() += [&](Engine::SkeletonTrackEntry&) { second = graphic->SetAnimation(0, "init", false); };
  Play(5);
  ASSERT_TRUE(second);
  EXPECT_EQ(graphic->GetCurrent(0), second);
  // The new entry gets no time from the frame that set it, so it still needs its full 10 frames.
  Play(9);
  EXPECT_EQ(second->CompleteCount(), 0);
  Play(1);
  EXPECT_EQ(second->CompleteCount(), 1);
}

}  // namespace
