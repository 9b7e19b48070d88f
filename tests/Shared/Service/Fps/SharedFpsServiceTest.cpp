/*
 * Covers frame-rate measuring in two parts: the handler that fires once after enough slow frames,
 * and the service that turns frame times into a rate for its handlers. The service tests step the
 * engine first and then call Update, so that it measures the frame just made.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "Platform/Engine/Time.h"
#include "Shared/Service/Fps/LowFpsCountHandler.h"
#include "Shared/Service/Fps/SharedFpsService.h"
#include "Support/EngineFixture.h"

using namespace Shared::Service::Fps;

namespace {

TEST(LowFpsCountHandlerTest, FiresOnceWhenEnoughFramesWereAtOrUnderTheThreshold) {
  int fired = 0;
  // The count is cumulative: 19, 20 and 18 are the three frames at or under 20, and the faster 30
  // between them does not reset it. The callback therefore runs at the fifth value, and 10 and 5
  // do not repeat it.
  LowFpsCountHandler handler(20, 3, [&] { ++fired; });
  std::vector<int> firedAfter;
  for (int fps : {25, 19, 30, 20, 18, 10, 5}) {
    handler.Handle(fps);
    firedAfter.push_back(fired);
  }
  EXPECT_EQ(firedAfter, (std::vector<int>{0, 0, 0, 0, 1, 1, 1}));
}

struct Recorder : ISharedFpsHandler {
  void Handle(int framePerSecond) override { seen.push_back(framePerSecond); }
  std::vector<int> seen;
};

class SharedFpsServiceTest : public TestSupport::EngineTest {
 protected:
  // One frame, then the service's per-frame call, as the life cycle makes it.
  void Frame(float dt) {
    Step(1, dt);
    service.Update();
  }
  SharedFpsService service;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(SharedFpsServiceTest, ThePausedGameIsNotMeasuredAndZeroLengthFramesReadAsTheLargestRate) {
  service.Add({recorder, recorder, nullptr});
  Engine::Time::SetTimeScale(0.0f);
  Frame(1.0f / 30.0f);
  EXPECT_TRUE(recorder->seen.empty());

  Engine::Time::SetTimeScale(1.0f);
  Frame(0.0f);
  EXPECT_EQ(recorder->seen, std::vector<int>{std::numeric_limits<int>::max()}) << "added twice, called once";
}

TEST_F(SharedFpsServiceTest, TheRateSettlesOnTheFrameTime) {
  service.Add({recorder});
  for (int i = 0; i < 200; ++i) Frame(1.0f / 30.0f);
  EXPECT_GT(recorder->seen.front(), 200) << "the average starts at 0";
  // Conversion to int can cut a rate just under 30 to 29.
  EXPECT_GE(recorder->seen.back(), 29);
  EXPECT_LE(recorder->seen.back(), 30);
}

}  // namespace
