/*
 * Tests a scheduler that keeps named tasks and looks at them in passes, once every five frames,
 * not in each frame. A task runs at the first pass after its delay has elapsed, so the tests step
 * in frames of fixed length and compare the frame numbers in which actions ran. They also cover
 * names already in use, replacing, removal, throwing actions, and calls made from inside a pass or
 * from another thread. The last part tests the static ScheduleExtensions, which look the scheduler
 * up in the current container.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Shared/Core/IoC/BindingTable.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Schedule/ScheduleExtensions.h"
#include "Shared/Service/Schedule/SharedRunner.h"
#include "Shared/Service/Schedule/SharedScheduleService.h"
#include "Support/EngineFixture.h"

using namespace Shared::Service::Schedule;
using namespace Shared::Core::IoC;

namespace {

// Frames of a quarter second: frame n ends at n/4 s of real time; passes run on frames 5, 10, ...
constexpr float kQuarter = 0.25f;

// Also binds the scheduler as a per-frame update, which is what makes its passes run. Both
// fixtures' tests install from this table.
BindingTable SchedulerTable() {
  BindingTable t;
  t.Row<SharedScheduleService, ISharedScheduleService, Shared::Core::LifeCycle::IFrameUpdate>(14, {ServiceAttribute()});
  return t;
}

class SharedScheduleServiceTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    IoCExtensions::Reset();
    installer.InstallBindings(container, SchedulerTable());
    container.FinishInstall();
    // Lazy: it joins the per-frame set when first asked for.
    scheduler = container.Resolve<SharedScheduleService>();
  }
  // The container is a member, so static access to it has to end before the fixture is destroyed.
  void TearDown() override { IoCExtensions::Reset(); }

  // Five frames are 1.25 s and hold exactly one pass when counted from a multiple of five.
  void Frames(int n) { Step(n, kQuarter); }
  // An action that records the frame it ran in.
  std::function<void()> Record(std::vector<int>& frames) {
    // Holds the list by reference, so the list must live until the last frame the test runs.
    return [&frames] { frames.push_back(Engine::Time::frameCount()); };
  }

  Container container;
  ProjectInstaller installer;
  // Owned by the container; valid only as long as that lives.
  SharedScheduleService* scheduler = nullptr;
};

using Runs = std::vector<int>;

TEST_F(SharedScheduleServiceTest, AOnceTaskRunsAtTheFirstPassAfterItsDelayAndIsRemoved) {
  Runs runner, once, late;
  scheduler->Schedule(std::make_shared<SharedRunner>("runner", 0.0f, Record(runner), false));
  scheduler->ScheduleOnce("once", Record(once), 0.0f);
  scheduler->ScheduleOnce("late", Record(late), 1.5f);  // due at 1.5 s, after the pass of 1.25 s
  Frames(20);
  EXPECT_EQ(runner, Runs{5});
  EXPECT_EQ(once, Runs{5});
  // The pass at frame 5 comes at 1.25 s, too early for 1.5 s; the next is frame 10, at 2.5 s.
  EXPECT_EQ(late, Runs{10});
  EXPECT_EQ(scheduler->Count(), 0u);
}

TEST_F(SharedScheduleServiceTest, WithoutReplaceModeATaskStartsAtOnceAndANameInUseIsRefused) {
  Runs first, second;
  auto runner = scheduler->Schedule("a", Record(first), 0.0f);
  ASSERT_NE(runner, nullptr);
  EXPECT_TRUE(runner->IsStarted());
  // The overloads that take a name and an action answer a name in use with null, while the one
  // that takes a ready runner throws.
  EXPECT_EQ(scheduler->ScheduleOnce("a", Record(second), 0.0f), nullptr);
  Frames(5);
  EXPECT_EQ(first, Runs{5});
  EXPECT_TRUE(second.empty());
}

TEST_F(SharedScheduleServiceTest, ReplaceModeKeepsOnlyTheSecondTaskWhichCountsItsDelayAnew) {
  Runs first, second;
  scheduler->ScheduleOnce("a", Record(first), 1.0f, true);  // would be due at the pass of 1.25 s
  Frames(3);
  // Frame 3 ends at 0.75 s, so the new delay ends at 1.75 s. The pass at 1.25 s is too early and
  // the one at 2.5 s, frame 10, runs it.
  scheduler->ScheduleOnce("a", Record(second), 1.0f, true);  // due at 1.75 s
  Frames(17);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, Runs{10});
}

TEST_F(SharedScheduleServiceTest, AForeverTaskRunsAtEveryPassOnceItsDelayHasElapsed) {
  Runs runs;
  scheduler->ScheduleForever("tick", Record(runs), 2.0f);
  Frames(20);
  // The delay holds back only the first run and is not an interval: repeated every 2 s, the task
  // would miss the pass of frame 15, which comes 1.25 s after that of frame 10.
  EXPECT_EQ(runs, (Runs{10, 15, 20}));
  EXPECT_TRUE(scheduler->RemoveSchedule("tick"));
  Frames(5);
  EXPECT_EQ(runs.size(), 3u);
}

TEST_F(SharedScheduleServiceTest, RemovedTasksNeverRunAndRemovalReportsWhetherOneWasThere) {
  Runs runs;
  auto byRunner = scheduler->ScheduleOnce("r", Record(runs), 1.0f);
  scheduler->ScheduleOnce("id", Record(runs), 1.0f);
  // Removed at 0.5 s, before any pass; the ten frames further down cover the passes in which the
  // tasks would have run.
  Frames(2);
  EXPECT_TRUE(scheduler->RemoveSchedule(byRunner));
  EXPECT_TRUE(scheduler->RemoveSchedule("id"));
  EXPECT_FALSE(scheduler->RemoveSchedule("id"));
  // A null runner counts as not found and is not an error.
  EXPECT_FALSE(scheduler->RemoveSchedule(std::shared_ptr<ISharedRunner>()));
  Frames(10);
  EXPECT_TRUE(runs.empty());
}

TEST_F(SharedScheduleServiceTest, ARunnerUnderANameInUseThrowsNamingItAndTheStoredOneStays) {
  Runs kept, refused;
  scheduler->Schedule(std::make_shared<SharedRunner>("consent", 0.0f, Record(kept), false));
  // Written as try and catch because the message is checked as well as the type.
  try {
    scheduler->Schedule(std::make_shared<SharedRunner>("consent", 0.0f, Record(refused), false));
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "SharedScheduleService->Schedule: _scheduleTasks.ContainsKey(consent)");
  }
  Frames(5);
  EXPECT_EQ(kept, Runs{5});
  EXPECT_TRUE(refused.empty());
}

TEST_F(SharedScheduleServiceTest, AThrowingActionIsLoggedRunsOnceAndTheRestOfThePassGoesOn) {
  Runs after;
  int throws = 0;
  scheduler->ScheduleOnce("bad", [&] {
    ++throws;
    throw std::runtime_error("boom");
  }, 0.0f);
  scheduler->ScheduleOnce("after", Record(after), 0.0f);
  // Goes on to a second pass at frame 10, where the throwing task would run again if its exception
  // had kept it in the list.
  Frames(10);
  EXPECT_EQ(throws, 1);
  EXPECT_EQ(after, Runs{5});
  EXPECT_EQ(log().CountContaining(Engine::LogType::Exception, "SharedScheduleService.Update(bad): boom"), 1u);
  EXPECT_EQ(scheduler->Count(), 0u);
}

TEST_F(SharedScheduleServiceTest, ActionsMayScheduleAndRemoveTasksOfTheirOwnScheduler) {
  Runs victim, repeat, added;
  std::shared_ptr<ISharedRunner> victimRunner;
  // Declared as a std::function so that the lambda can pass itself on. Its name is still taken
  // while it runs, so it reschedules in replace mode.
  std::function<void()> again = [&] {
    repeat.push_back(Engine::Time::frameCount());
    // Rescheduling its own name while it runs: the new task must survive the end of the pass.
    if (repeat.size() < 3) scheduler->ScheduleOnce("repeat", again, 0.0f, true);
  };
  scheduler->ScheduleOnce("remover", [&] {
    EXPECT_TRUE(scheduler->RemoveSchedule(victimRunner));  // takes the lock a second time
    scheduler->ScheduleOnce("added", Record(added), 0.0f);
  }, 0.0f);
  // Scheduled after the remover, so the remover comes first in the pass. The remover reads this
  // variable by reference, and by then it is filled.
  victimRunner = scheduler->ScheduleOnce("victim", Record(victim), 0.0f);
  scheduler->ScheduleOnce("repeat", again, 0.0f);
  Frames(15);
  EXPECT_TRUE(victim.empty()) << "removed earlier in the pass it was due in";
  // A task added during a pass waits for the next one, even with no delay: added in frame 5, run
  // in frame 10.
  EXPECT_EQ(added, Runs{10});
  EXPECT_EQ(repeat, (Runs{5, 10, 15}));
  EXPECT_EQ(scheduler->Count(), 0u);
}

TEST_F(SharedScheduleServiceTest, ARemovalFromAnotherThreadWaitsForThePassToEnd) {
  Runs late;
  std::atomic<bool> workerStarted = false;
  std::atomic<bool> removed = false;
  std::thread worker;
  scheduler->ScheduleOnce("first", [&] {
    // The action waits only until the worker is running. Waiting here for the removal to finish
    // would hang, since the removal in turn waits for this pass to end.
    worker = std::thread([&] {
      workerStarted = true;
      removed = scheduler->RemoveSchedule("late");
    });
    while (!workerStarted) std::this_thread::yield();
  }, 0.0f);
  // Due in the same pass, after the one that starts the worker.
  scheduler->ScheduleForever("late", [&] {
    late.push_back(Engine::Time::frameCount());
    EXPECT_FALSE(removed.load()) << "the removal overlapped the pass";
  }, 0.0f);
  Frames(5);
  // Joined outside the pass, when the removal can finish. It must also come before the end of the
  // test, as destroying a thread that is still joinable ends the program.
  worker.join();
  EXPECT_EQ(late, Runs{5});
  EXPECT_TRUE(removed);
  // A forever task would run again at frame 10; the count staying at one shows the removal took
  // effect.
  Frames(5);
  EXPECT_EQ(late.size(), 1u);
}

// ---------------------------------------------------------------- ScheduleExtensions

class ScheduleExtensionsTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override { IoCExtensions::Reset(); }
  void TearDown() override { IoCExtensions::Reset(); }
};

TEST_F(ScheduleExtensionsTest, WithoutASchedulerNothingIsScheduledAndTheContainerIsAskedAgain) {
  EXPECT_EQ(ScheduleExtensions::ScheduleOnce("a", [] {}, 0.0f), nullptr);
  EXPECT_FALSE(ScheduleExtensions::RemoveSchedule("a"));
  // One error for each of the two calls: a failed lookup is reported each time and not remembered.
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "no scheduler"), 2u);

  int runs = 0;
  {
    Container container;
    ProjectInstaller installer;
    installer.InstallBindings(container, SchedulerTable());
    container.FinishInstall();
    ASSERT_NE(ScheduleExtensions::ScheduleOnce("a", [&] { ++runs; }, 0.0f), nullptr);
    // The scheduler is created lazily, by the call just above, and so is the last name in the
    // list.
    EXPECT_EQ(container.CreatedNames().back(), "Shared.Service.Schedule.SharedScheduleService");
    // Passes go by the number of frames, so five steps of the default length bring one, whatever
    // time they take.
    Step(5);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ScheduleExtensions::ScheduleForever("b", [] {}, 1.0f), nullptr);
    EXPECT_TRUE(ScheduleExtensions::RemoveSchedule("b"));
    // Comes before the block ends, so the static access is gone when the container is destroyed.
    IoCExtensions::Reset();
  }
  // The cached scheduler went with its container: not reached through a dangling pointer.
  EXPECT_EQ(ScheduleExtensions::Schedule("c", [] {}, 0.0f), nullptr);
}

}  // namespace
