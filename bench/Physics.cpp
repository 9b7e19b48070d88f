// Cost of one physics step in a city-sized scene (bench/PhysicsScenes.h): props resting on the
// ground, asleep once settled, and kinematic trigger bodies sweeping through them; on the engine
// (BM_PhysicsStep) and on Bullet alone with the same settings (BM_BareBulletStep), so that one run
// shows both and their ratio. Every run takes the same steps (a fixed count), so that both sides
// time the same stretch of the movers' paths; "overlaps" is the trigger overlaps per step, the
// same on both sides, and "allocs" the heap allocations per step (operator new and Bullet's
// allocator), which should be zero once the scene has settled.
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/PhysicsScenes.h"

namespace {

std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size > 0 ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateForBullet(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}

void FreeForBullet(void* p) { std::free(p); }

// Bullet's allocations go through its own hook; set before any Bullet object exists.
const bool g_bulletCounted = [] {
  btAlignedAllocSetCustom(&AllocateForBullet, &FreeForBullet);
  return true;
}();

template <class Scene>
void RunSteps(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (int i = 0; i < BenchScenes::kSettleSteps; ++i) scene.Step();
  const long overlapsBefore = scene.overlaps();
  const long before = g_allocations.load();
  for (auto _ : state) scene.Step();
  const long allocations = g_allocations.load() - before;
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["overlaps"] =
      benchmark::Counter(static_cast<double>(scene.overlaps() - overlapsBefore), benchmark::Counter::kAvgIterations);
  state.SetLabel("one fixed step per iteration");
}

// Steps timed per run, after the settling ones.
constexpr benchmark::IterationCount kTimedSteps = 1000;

void BM_PhysicsStep(benchmark::State& state) { RunSteps<BenchScenes::EngineScene>(state); }
BENCHMARK(BM_PhysicsStep)->Arg(500)->Arg(2000)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

void BM_BareBulletStep(benchmark::State& state) { RunSteps<BenchScenes::BareScene>(state); }
BENCHMARK(BM_BareBulletStep)->Arg(500)->Arg(2000)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
