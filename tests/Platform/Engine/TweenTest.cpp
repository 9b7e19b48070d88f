#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/RoutineScheduler.h"
#include "Platform/Engine/Tween.h"
#include "Support/EngineFixture.h"

using namespace Engine;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, CurvesAtSampleTimesAndExactEnds) {
  const EaseCase cases[] = {
      {Ease::OutBack, 0.25f, 0.8174097f},   {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 0.75f, 1.0641366f},
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutSine, 0.5f, 0.7071068f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutSine,
                 Ease::OutSine, Ease::InBack, Ease::OutBack}) {
    EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(e, -3.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 3.0f), 1.0f);
  }
}

class TweenTest : public TestSupport::EngineTest {
 protected:
  float value = 0.0f;
  float other = 0.0f;

  Tween Linear(float end, float duration, Object* target = nullptr) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration, target)
        .SetEase(Ease::Linear);
  }
  // `value` after each of `frames` frames of a quarter second.
  std::vector<float> Quarters(int frames, const float* of = nullptr) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      Step(1, 0.25f);
      out.push_back(of ? *of : value);
    }
    return out;
  }
};

TEST_F(TweenTest, AdvancesInTheFrameAndCompletesOnceInTheFrameItEnds) {
  int completedIn = 0;
  int completions = 0;
  Tween t = Linear(10.0f, 1.0f).OnComplete([&] {
    completedIn = Time::frameCount();
    ++completions;
  });
  EXPECT_THAT(Quarters(4), Pointwise(FloatNear(1e-5f), std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
  EXPECT_EQ(completedIn, 4);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsActive());
  Step(3);
  EXPECT_EQ(completions, 1);

  float eased = 0.0f;
  Tweens::To([&] { return eased; }, [&](float v) { eased = v; }, 10.0f, 1.0f);  // OutQuad unless set
  Quarters(2);
  EXPECT_FLOAT_EQ(eased, 7.5f);

  Tween tenths = Linear(1.0f, 0.3f);
  Step(3, 0.1f);  // float frame lengths add up just short of the float duration
  EXPECT_TRUE(tenths.IsComplete());
}

TEST_F(TweenTest, DelayReadsTheStartValueLateAndZeroDurationEndsAtTheNextAdvance) {
  Linear(10.0f, 1.0f).SetDelay(0.5f);
  Quarters(1);
  value = 6.0f;  // moved during the delay: the tween starts from here
  EXPECT_THAT(Quarters(3), Pointwise(FloatNear(1e-5f), std::vector<float>{6.0f, 7.0f, 8.0f}));

  int completions = 0;
  Tweens::To([this] { return other; }, [this](float v) { other = v; }, 3.0f, 0.0f).OnComplete([&] { ++completions; });
  Step(1, 0.0f);
  EXPECT_EQ(other, 3.0f);
  EXPECT_EQ(completions, 1);
}

struct LoopCase {
  int loops;
  LoopType type;
  std::vector<float> values;  // after each quarter-second frame
  int completedIn;            // 0: not within them
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  const LoopCase cases[] = {
      {2, LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10, 10}, 8},
      {2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0}, 8},
      {3, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10, 10}, 12},
      {-1, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10, 7.5f}, 0},
  };
  for (const LoopCase& c : cases) {
    value = 0.0f;
    int completedIn = 0;
    Tween t = Linear(10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { completedIn = Time::frameCount(); });
    int first = Time::frameCount();
    EXPECT_THAT(Quarters(static_cast<int>(c.values.size())), Pointwise(FloatNear(1e-4f), c.values)) << c.loops;
    EXPECT_EQ(completedIn ? completedIn - first : 0, c.completedIn) << c.loops;
    t.Kill();
  }
}

TEST_F(TweenTest, AJoinedSequenceLastsAsLongAsItsLongestMember) {
  int aDone = 0, bDone = 0, seqDone = 0;
  Sequence seq = Tweens::Sequence();
  seq.Append(Linear(1.0f, 1.0f).OnComplete([&] { aDone = Time::frameCount(); }))
      .Join(Tweens::To([this] { return other; }, [this](float v) { other = v; }, 1.0f, 2.0f).OnComplete([&] {
        bDone = Time::frameCount();
      }));
  seq.OnComplete([&] { seqDone = Time::frameCount(); });
  Step(12, 0.25f);
  EXPECT_EQ(aDone, 4);
  EXPECT_EQ(bDone, 8);
  EXPECT_EQ(seqDone, 8);
}

TEST_F(TweenTest, AppendedMembersFollowEachOtherAndStartFromWhereThePreviousEnded) {
  std::vector<float> seenByCallback;
  Sequence seq = Tweens::Sequence();
  seq.Append(Linear(5.0f, 1.0f))
      .AppendCallback([&] { seenByCallback.push_back(value); })
      .AppendInterval(0.5f)
      .Append(Linear(10.0f, 0.5f));
  EXPECT_THAT(Quarters(9), Pointwise(FloatNear(1e-4f), std::vector<float>{1.25f, 2.5f, 3.75f, 5, 5, 5, 7.5f, 10, 10}));
  EXPECT_EQ(seenByCallback, std::vector<float>{5.0f});
  EXPECT_FALSE(seq.IsActive());

  // The same in one long unscaled frame: everything passed, in order.
  value = 0.0f;
  seenByCallback.clear();
  Sequence once = Tweens::Sequence();
  once.Append(Linear(5.0f, 1.0f)).AppendCallback([&] { seenByCallback.push_back(value); }).Append(Linear(10.0f, 0.5f));
  once.SetUpdate(true);
  Step(1, 5.0f);
  EXPECT_EQ(seenByCallback, std::vector<float>{5.0f});
  EXPECT_EQ(value, 10.0f);
  EXPECT_TRUE(once.IsComplete());
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBackwards) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    value = 0.0f;
    Sequence seq = Tweens::Sequence();
    seq.Append(Linear(5.0f, 1.0f)).Append(Linear(10.0f, 1.0f)).SetLoops(2, type);
    std::vector<float> values = Quarters(16);
    const std::vector<float> expected = type == LoopType::Restart
                                            ? std::vector<float>{1.25f, 2.5f, 3.75f, 5, 6.25f, 7.5f, 8.75f, 0,
                                                                 1.25f, 2.5f, 3.75f, 5, 6.25f, 7.5f, 8.75f, 10}
                                            : std::vector<float>{1.25f, 2.5f, 3.75f, 5, 6.25f, 7.5f, 8.75f, 10,
                                                                 8.75f, 7.5f, 6.25f, 5, 3.75f, 2.5f, 1.25f, 0};
    EXPECT_THAT(values, Pointwise(FloatNear(1e-4f), expected)) << static_cast<int>(type);
    EXPECT_TRUE(seq.IsComplete());
  }
}

TEST_F(TweenTest, AnUnscaledTweenRunsAtTimeScaleZero) {
  Time::SetTimeScale(0.0f);
  Tween scaled = Linear(10.0f, 1.0f);
  Tween unscaled = Tweens::To([this] { return other; }, [this](float v) { other = v; }, 10.0f, 1.0f).SetUpdate(true);
  Step(4, 0.25f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(scaled.IsActive());
  EXPECT_EQ(other, 10.0f);
  EXPECT_TRUE(unscaled.IsComplete());
}

TEST_F(TweenTest, AKilledTweenStopsWhereItIsAndNeverCompletes) {
  SceneObject* target = SceneObject::Create("target");
  SceneObject* bystander = SceneObject::Create("bystander");
  int completions = 0;
  Tween killed = Linear(10.0f, 1.0f).OnComplete([&] { ++completions; });
  Step(2, 0.25f);
  killed.Kill();
  Step(4, 0.25f);
  EXPECT_EQ(value, 5.0f);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(killed.IsComplete());

  Tween a = DOLocalMoveY(target->transform(), 1.0f, 1.0f).OnComplete([&] { ++completions; });
  Sequence seq = Tweens::Sequence();
  seq.Append(DOScale(target->transform(), 2.0f, 1.0f)).Append(DOScale(bystander->transform(), 2.0f, 1.0f));
  Tween b = DOLocalMoveY(bystander->transform(), 1.0f, 1.0f);
  EXPECT_EQ(Tweens::Kill(&target->transform()), 2);
  Step(8, 0.25f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(a.IsActive());
  EXPECT_EQ(target->transform().localPosition().y, 0.0f);
  EXPECT_EQ(target->transform().localScale(), Vector3::one());
  EXPECT_TRUE(b.IsComplete());
  EXPECT_TRUE(seq.IsComplete());
  EXPECT_EQ(bystander->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweenSilently) {
  SceneObject* doomed = SceneObject::Create("doomed");
  int completions = 0;
  Tween t = DOLocalMove(doomed->transform(), {1, 2, 3}, 1.0f).OnComplete([&] { ++completions; });
  Tween free = Linear(10.0f, 1.0f, SceneObject::Create("kept"));
  Step(1, 0.25f);
  Destroy(doomed);
  Step(4, 0.25f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(free.IsComplete());
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(TweenTest, PausedTweensHoldAndAKeptTweenCanBeRestarted) {
  int completions = 0;
  Tween t = Linear(10.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completions; });
  Step(2, 0.25f);
  t.Pause();
  Step(2, 0.25f);
  EXPECT_EQ(value, 5.0f);
  t.Play();
  Step(2, 0.25f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());
  t.Restart();
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(t.IsComplete());
  EXPECT_THAT(Quarters(4), Pointwise(FloatNear(1e-5f), std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
  EXPECT_EQ(completions, 2);
}

Routine RecordsWhenDone(Tween tween, int* frame) {
  co_await tween.WaitForCompletion();
  *frame = Time::frameCount();
}

class Host : public Behaviour {
  ENGINE_COMPONENT("Test.TweenHost")
};

TEST_F(TweenTest, ARoutineWaitsForCompletionOrKill) {
  Host* host = SceneObject::Create("host")->AddComponent<Host>();
  int completedSeen = 0, killedSeen = 0;
  host->StartRoutine(RecordsWhenDone(Linear(1.0f, 1.0f), &completedSeen));
  Tween killed = Tweens::To([this] { return other; }, [this](float v) { other = v; }, 1.0f, 1.0f);
  host->StartRoutine(RecordsWhenDone(killed, &killedSeen));
  Step(2, 0.25f);
  killed.Kill();
  Step(4, 0.25f);
  // Tweens advance after the routine pass, so the routine sees the end in the next frame.
  EXPECT_EQ(killedSeen, 3);
  EXPECT_EQ(completedSeen, 5);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTweensGoOn) {
  Linear(1.0f, 0.5f).OnComplete([] { throw std::runtime_error("callback boom"); });
  Tween next = Tweens::To([this] { return other; }, [this](float v) { other = v; }, 1.0f, 0.5f);
  Step(2, 0.25f);
  EXPECT_TRUE(next.IsComplete());
  EXPECT_EQ(log().CountContaining(LogType::Exception, "Tween.OnComplete: callback boom"), 1u);
}

// ---------------------------------------------------------------- Transform shortcuts

TEST_F(TweenTest, RotationGoesTheShortWayOrBeyond360) {
  SceneObject* o = SceneObject::Create("o");
  Transform& t = o->transform();
  auto same = [](Quaternion a, Quaternion b) { return Quaternion::Angle(a, b) < 0.01f; };
  DOLocalRotate(t, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Step(1, 0.25f);
  EXPECT_PRED2(same, t.localRotation(), Quaternion::Euler(0, 0, 180));
  Step(1, 0.125f);
  EXPECT_PRED2(same, t.localRotation(), Quaternion::Euler(0, 0, 270));
  Step(4, 0.125f);
  EXPECT_PRED2(same, t.localRotation(), Quaternion::Euler(0, 0, 270));  // the second turn
  Step(1, 0.125f);
  EXPECT_PRED2(same, t.localRotation(), Quaternion::identity());

  DOLocalRotate(t, {0, 0, 270}, 1.0f).SetEase(Ease::Linear);
  Step(2, 0.25f);
  EXPECT_PRED2(same, t.localRotation(), Quaternion::Euler(0, 0, -45));
}

TEST_F(TweenTest, PathPassesThroughItsWaypointsOnACatmullRomCurve) {
  SceneObject* o = SceneObject::Create("o");
  DOPath(o->transform(), {{1, 1, 0}, {2, 0, 0}}, 1.0f).SetEase(Ease::Linear);
  auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; };
  Step(1, 0.25f);
  // Half way along the first segment, bulging out beyond the straight line to the waypoint.
  EXPECT_PRED2(near, o->transform().position(), Vector3(0.4375f, 0.5625f, 0));
  Step(1, 0.25f);
  EXPECT_PRED2(near, o->transform().position(), Vector3(1, 1, 0));
  Step(2, 0.25f);
  EXPECT_EQ(o->transform().position(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndReturnsToTheStart) {
  SceneObject* o = SceneObject::Create("o");
  const Vector3 start(1, 2, 3);
  o->transform().SetPosition(start);
  DOShakePosition(o->transform(), 1.0f, Vector3(0.5f, 1.0f, 0.0f), 20);
  float furthest = 0.0f;
  for (int i = 0; i < 32; ++i) {
    Step(1, 1.0f / 32.0f);
    Vector3 d = o->transform().position() - start;
    EXPECT_LE(std::fabs(d.x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(d.y), 1.0f + 1e-5f);
    EXPECT_EQ(d.z, 0.0f);
    furthest = std::max(furthest, d.magnitude());
  }
  EXPECT_GT(furthest, 0.2f);
  EXPECT_EQ(o->transform().position(), start);
}

TEST_F(TweenTest, MoveAndScaleShortcutsReachTheirEnds) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  SceneObject* o = SceneObject::Create("o");
  o->transform().SetParent(&parent->transform(), false);
  o->transform().SetLocalPosition({1, 2, 3});
  DOScale(o->transform(), 2.0f, 0.5f);
  DOLocalMoveY(o->transform(), 5.0f, 0.5f);
  SceneObject* mover = SceneObject::Create("mover");
  mover->transform().SetParent(&parent->transform(), false);
  DOMove(mover->transform(), {0, 1, 0}, 0.5f);
  SceneObject* local = SceneObject::Create("local");
  local->transform().SetParent(&parent->transform(), false);
  DOLocalMove(local->transform(), {4, 5, 6}, 0.5f);
  Step(2, 0.25f);
  EXPECT_EQ(o->transform().localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(o->transform().localPosition(), Vector3(1, 5, 3));
  EXPECT_EQ(mover->transform().localPosition(), Vector3(-10, 1, 0));
  EXPECT_EQ(local->transform().localPosition(), Vector3(4, 5, 6));
}

}  // namespace
