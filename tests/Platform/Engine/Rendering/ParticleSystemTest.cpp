/*
 * Checks the life cycle of a particle system: playing, emitting, paused and stopped, and when the
 * stop callback fires. Tests build short bursts with MakeBurst, advance the runtime with Run in
 * fixed steps, and compare the state just before and just after each limit.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

// An eighth of a second is exact in binary, so the steps add up to the limits without rounding.
constexpr float kDt = 0.125f;

class ParticleSystemTest : public TestSupport::EngineTest {
 protected:
  // A one-second burst whose particles live half a second, not started on its own.
  ParticleSystem* MakeBurst(const char* name, int* stops) {
    auto* ps = SceneObject::Create(name)->AddComponent<ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 0.5f;
    // The handler keeps the pointer, so the counter must outlive the system.
    ps->stopped() += [stops] { ++*stops; };
    return ps;
  }
  void Run(float seconds) { runtime().RunFor(seconds, kDt); }
  int stops = 0;
};

TEST_F(ParticleSystemTest, ABurstEmitsForItsDurationThenStopsWhenItsParticlesDie) {
  ParticleSystem* ps = MakeBurst("burst", &stops);
  EXPECT_TRUE(ps->isPlaying());  // playOnAwake, as added
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  // Emission ends at 1.0 s, so it still runs at 0.875 s. Particles born last live 0.5 s more:
  // playing at 1.375 s, stopped at 1.5 s.
  Run(1.0f - kDt);
  EXPECT_TRUE(ps->isEmitting());
  Run(kDt);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  Run(0.5f - kDt);
  EXPECT_TRUE(ps->isPlaying());
  Run(kDt);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(stops, 2);

  // Stop lets the particles live out; a pause holds everything; Clear ends what no longer emits.
  ps->Play();
  Run(0.25f);
  ps->Stop();
  ps->Pause();
  Run(1.0f);
  EXPECT_TRUE(ps->isPaused());
  ps->Play();
  Run(0.25f);
  EXPECT_TRUE(ps->isPlaying());
  ps->Clear();
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(stops, 3);
}

TEST_F(ParticleSystemTest, ChildrenFollowAndDeactivationClearsWithoutTheCallback) {
  ParticleSystem* root = MakeBurst("root", &stops);
  ParticleSystem* child = MakeBurst("child", &stops);
  child->transform().SetParent(&root->transform());
  root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->isStopped());
  EXPECT_EQ(stops, 2);

  // Without children, Play starts the root alone; the plain call below takes the child along.
  root->Play(false);
  EXPECT_TRUE(child->isStopped());
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  root->sceneObject().SetActive(false);
  EXPECT_TRUE(root->isStopped());
  EXPECT_TRUE(child->isStopped());
  EXPECT_EQ(stops, 2);
  // Play on an inactive object has no effect.
  root->Play();
  EXPECT_TRUE(root->isStopped());
  // Active again: playOnAwake starts both.
  root->sceneObject().SetActive(true);
  EXPECT_TRUE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PlaybackRunsOnScaledTime) {
  ParticleSystem* ps = MakeBurst("burst", &stops);
  ps->main().loop = true;
  Time::SetTimeScale(0.5f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
  // At half scale the 2.5 s run so far are 1.25 s of playback, which wraps at the duration of 1 s
  // to 0.25.
  Run(1.5f);
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);
  EXPECT_TRUE(ps->isEmitting());
}

}  // namespace
