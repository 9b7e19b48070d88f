/*
 * Checks what the per-frame sequence does when its own members edit it or throw while it runs.
 * Edits made inside a pass are buffered and applied once the pass ends, removals first. The tests
 * drive Update() with members whose callbacks make those edits, then look at call counts and
 * membership. The pause sequence gets the same check that one failing member does not stop the
 * others.
 */
#include <gtest/gtest.h>

#include "Shared/Core/LifeCycle/SequenceFrameUpdate.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::LifeCycle;

namespace {

struct Member : IFrameUpdate {
  int calls = 0;
  std::function<void()> onUpdate;
  void Update() override {
    ++calls;
    if (onUpdate) onUpdate();
  }
};

class SequenceFrameUpdateTest : public TestSupport::EngineTest {
 protected:
  SequenceFrameUpdate seq;
};

TEST_F(SequenceFrameUpdateTest, AdditionsDuringAPassWaitForTheNext) {
  Member a, late;
  a.onUpdate = [&] { seq.Add(&late); };
  seq.Add(&a);
  // The repeated Add has no effect: a is called once per pass, and the final count of 2 is a plus
  // late.
  seq.Add(&a);
  seq.Update();
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(late.calls, 0);
  seq.Update();
  EXPECT_EQ(late.calls, 1);
  EXPECT_EQ(seq.Count(), 2u);
}

TEST_F(SequenceFrameUpdateTest, RemovalsApplyBeforeAdditions) {
  Member driver, x, y;
  int pass = 0;
  driver.onUpdate = [&] {
    if (++pass != 1) return;
    seq.Remove(&x);  // removed then added: stays
    seq.Add(&x);
    seq.Add(&y);  // added then removed: also stays
    // When the removals are applied y is not a member yet, so this one finds nothing and the
    // buffered addition then puts y in.
    seq.Remove(&y);
  };
  seq.Add(&driver);
  seq.Add(&x);
  seq.Update();
  EXPECT_EQ(x.calls, 1);  // still called in the pass of its removal
  EXPECT_TRUE(seq.Contains(&x));
  EXPECT_TRUE(seq.Contains(&y));
}

TEST_F(SequenceFrameUpdateTest, AThrowingMemberIsIsolatedAndTheBuffersStillApply) {
  Member bad, good, added;
  bad.onUpdate = [&] {
    seq.Add(&added);
    throw std::runtime_error("broken member");
  };
  seq.Add(&bad, "Test.Bad");
  seq.Add(&good);
  seq.Update();
  EXPECT_EQ(good.calls, 1);
  EXPECT_FALSE(seq.isLocked());
  EXPECT_TRUE(seq.Contains(&added));
  // The label passed to Add, with .Update appended, is how the log identifies the member that
  // threw.
  EXPECT_EQ(log().CountContaining(Engine::LogType::Exception, "Test.Bad.Update"), 1u);
}

TEST_F(SequenceFrameUpdateTest, AClearDuringAPassEndsItAndDropsTheBuffers) {
  Member clearer, after, added;
  clearer.onUpdate = [&] {
    seq.Add(&added);
    seq.Clear();
  };
  seq.Add(&clearer);
  seq.Add(&after);
  seq.Update();
  EXPECT_EQ(after.calls, 0);  // its owner may already be gone
  EXPECT_EQ(seq.Count(), 0u);
  seq.Update();
  EXPECT_EQ(added.calls, 0);
}

TEST_F(SequenceFrameUpdateTest, PauseFanOutIsolatesMembers) {
  struct Listener : IApplicationPause {
    std::vector<bool> seen;
    bool fail = false;
    void OnAppPause(bool paused) override {
      seen.push_back(paused);
      if (fail) throw std::runtime_error("pause failed");
    }
  } first, second;
  first.fail = true;
  SequenceApplicationPause pause;
  pause.OnAppPause(true);  // no members: nothing happens
  pause.Add(&first, "Test.First");
  pause.Add(&second);
  pause.OnAppPause(true);
  pause.OnAppPause(false);
  EXPECT_EQ(second.seen, (std::vector<bool>{true, false}));
  // first throws on both notifications, one logged exception each; the call made while the
  // sequence was empty logs none.
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 2u);
}

}  // namespace
