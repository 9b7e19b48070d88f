// Cost of the frame loop over many behaviours.
#include <benchmark/benchmark.h>

#include "Platform/Engine/Engine.h"

namespace {

class Spinner : public Engine::Behaviour {
  ENGINE_COMPONENT("Bench.Spinner")
 public:
  // Scaled by the frame time: 1.5 degrees for each 1/60 s frame below.
  void Update() override { transform().Rotate({0.0f, 90.0f * Engine::Time::deltaTime(), 0.0f}); }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
  Engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i) Engine::SceneObject::Create("Spinner")->AddComponent<Spinner>();
  // One untimed frame, so that any first-frame work stays out of the measurement.
  runtime.Frame(1.0f / 60.0f);
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
  // Frames times behaviours, so the item rate can be compared between 100 and 2000 behaviours.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
