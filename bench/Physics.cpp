// Cost of one physics step in a city-sized scene: props resting on the ground (asleep once
// settled) and kinematic bodies with triggers sweeping through them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"

namespace {

using namespace Engine;

class TriggerCounter : public Behaviour {
  ENGINE_COMPONENT("Bench.TriggerCounter")
 public:
  void OnTriggerEnter(Collider&) override { ++count; }
  void OnTriggerStay(Collider&) override { ++count; }
  long count = 0;
};

void BM_PhysicsStep(benchmark::State& state) {
  const int props = static_cast<int>(state.range(0));
  constexpr int kMovers = 7;
  Runtime runtime;
  SceneObject* ground = SceneObject::Create("ground");
  ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});

  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(props))));
  for (int i = 0; i < props; ++i) {
    SceneObject* prop = SceneObject::Create("prop");
    prop->transform().SetPosition(
        {static_cast<float>(i % side) * 2.0f - side, 0.3f, static_cast<float>(i / side) * 2.0f - side});
    prop->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    prop->AddComponent<Rigidbody>();
  }
  std::vector<Rigidbody*> movers;
  for (int i = 0; i < kMovers; ++i) {
    SceneObject* mover = SceneObject::Create("mover");
    auto* trigger = mover->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(3.0f);
    mover->AddComponent<TriggerCounter>();
    auto* body = mover->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    movers.push_back(body);
  }
  auto move = [&](int step) {
    for (int i = 0; i < kMovers; ++i) {
      float angle = static_cast<float>(step) * 0.02f * 0.25f + static_cast<float>(i);
      float radius = 10.0f + 4.0f * static_cast<float>(i);
      movers[static_cast<std::size_t>(i)]->MovePosition({std::cos(angle) * radius, 0.5f, std::sin(angle) * radius});
    }
  };
  // Let the props settle and fall asleep.
  int step = 0;
  for (; step < 200; ++step) {
    move(step);
    runtime.Frame(0.02f);
  }
  for (auto _ : state) {
    move(step++);
    runtime.Frame(0.02f);
  }
  state.SetLabel("one fixed step per iteration");
}
BENCHMARK(BM_PhysicsStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
