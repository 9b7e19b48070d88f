/*
 * Checks how callbacks and clocks depend on the frame loop. The event tests call Invoke directly
 * and watch which subscribers run. The main thread tests queue work or log lines from a worker
 * thread and show that they are delivered inside Step, the same call that moves the clocks and the
 * fixed updates.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

TEST(EventTest, DispatchesInOrderOverASnapshot) {
  Event<int> e;
  std::vector<std::string> seen;
  // Declared ahead of its handler, which captures it by reference, because the token is known only
  // once Subscribe has returned.
  EventToken second = 0;
  e.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
  second = e.Subscribe([&](int v) {
    seen.push_back("b" + std::to_string(v));
    e.Unsubscribe(second);  // itself
    e.Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); });
  });
  e.Subscribe([&](int v) { seen.push_back("c" + std::to_string(v)); });
  // During this call the second handler removes itself and adds a new one. The third still runs,
  // and the new one hears nothing until the next Invoke, so the second round gives a2, c2, late2.
  e.Invoke(1);
  e.Invoke(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2", "late2"}));
  EXPECT_FALSE(e.Unsubscribe(second));
}

TEST(EventTest, ScopedSubscriptionOutlivingItsEventIsSafe) {
  int calls = 0;
  // Declared outside the block so that it outlives the event. It must then report itself inactive,
  // and Reset must do no harm.
  Event<>::Subscription sub;
  {
    Event<> e;
    sub = e.Scoped([&] { ++calls; });
    e.Invoke();
    EXPECT_TRUE(sub.Active());
  }
  EXPECT_FALSE(sub.Active());
  sub.Reset();
  EXPECT_EQ(calls, 1);
}

class MainThreadTest : public TestSupport::EngineTest {};

TEST_F(MainThreadTest, PostFromAnotherThreadRunsInTheNextFrame) {
  std::vector<int> order;
  bool ranOnMain = false;
  std::thread worker([&] {
    EXPECT_FALSE(MainThread::IsMainThread());
    MainThread::Post([&] {
      order.push_back(1);
      ranOnMain = MainThread::IsMainThread();
    });
    MainThread::Post([&] { order.push_back(2); });
    Log::Warning("from the worker");
  });
  worker.join();
  int heard = 0, heardAsMainThreadLine = 0;
  // Subscribed after the worker has finished and still hears its line, because lines from other
  // threads are delivered during Step.
  auto token = Log::MessageReceived().Subscribe([&](const std::string& text, const std::string&, LogType) {
    if (text == "from the worker") ++heard;
  });
  // This event leaves out lines logged on another thread, so its counter must stay at 0.
  auto mainOnly = Log::MainThreadMessageReceived().Scoped([&](const std::string& text, const std::string&, LogType) {
    heardAsMainThreadLine += text == "from the worker";
  });
  EXPECT_TRUE(order.empty());
  Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(ranOnMain);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(heardAsMainThreadLine, 0);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "from the worker"), 1u);
  // The handler refers to a local counter while the event is static, so it has to go before the
  // test returns. The scoped subscription removes itself.
  Log::MessageReceived().Unsubscribe(token);
}

TEST_F(MainThreadTest, ClocksAdvanceOnlyWithFrames) {
  EXPECT_EQ(Time::frameCount(), 0);
  Time::SetTimeScale(0.5f);
  // Two frames of 0.1 s at half speed: 0.2 s unscaled, 0.1 s scaled, and a delta of 0.05 s.
  Step(2, 0.1f);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
  EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-6f);
  EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6f);
  // A stall is capped by the maximum delta on scaled time only.
  Time::SetTimeScale(1.0f);
  Step(1, 5.0f);
  EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6f);
  // Real time takes the stall in full, 0.2 + 5 = 5.2 s.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 5.2f, 1e-5f);
  auto before = Clock::UtcNow();
  Step(1, 1.0f);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::UtcNow() - before).count(), 1000);
  // Going back an hour outweighs the second just gained, so the wall clock may run backwards.
  Clock::Advance(-std::chrono::hours(1));
  EXPECT_LT(Clock::UtcNow(), before);
}

TEST_F(MainThreadTest, FixedStepsFollowScaledTime) {
  struct Stepper : Behaviour {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto* s = SceneObject::Create("s")->AddComponent<Stepper>();
  Step(10, 0.02f);
  EXPECT_EQ(s->fixed, 10);
  Time::SetTimeScale(0.0f);
  Step(10, 0.02f);
  EXPECT_EQ(s->fixed, 10);
  Time::SetTimeScale(1.0f);
  // One long frame catches up with several fixed steps: 0.1 / 0.02 = 5, which takes the count from
  // 10 to 15.
  Step(1, 0.1f);
  EXPECT_EQ(s->fixed, 15);
}

}  // namespace
