#include <gtest/gtest.h>

#include <vector>

#include "bench/PhysicsScenes.h"

namespace {

// The benchmark's bare baseline must do the engine's work: step by step, from the first step on,
// its triggers overlap what the engine's triggers report.
template <class Scene>
std::vector<long> OverlapsPerStep(int props, int steps) {
  Scene scene(props);
  std::vector<long> perStep;
  long before = 0;
  for (int i = 0; i < steps; ++i) {
    scene.Step();
    perStep.push_back(scene.overlaps() - before);
    before = scene.overlaps();
  }
  return perStep;
}

TEST(BaselineSceneTest, BareBulletCountsTheTriggerOverlapsTheEngineReports) {
  constexpr int kProps = 300;
  constexpr int kSteps = BenchScenes::kSettleSteps + 150;
  std::vector<long> bare = OverlapsPerStep<BenchScenes::BareScene>(kProps, kSteps);
  std::vector<long> engine = OverlapsPerStep<BenchScenes::EngineScene>(kProps, kSteps);
  EXPECT_EQ(bare, engine);
  // The triggers cross props and the ground all the way, so the comparison is not empty.
  EXPECT_GT(bare.back(), BenchScenes::kMovers);
}

}  // namespace
