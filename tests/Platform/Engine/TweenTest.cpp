/*
 * Checks easing curves, single tweens, sequences and the shortcuts that animate transforms and UI
 * elements. Most tests drive a float through a getter and setter pair, run frames of fixed length
 * and compare the value after each frame with one worked out from the curve. Frame numbers
 * recorded in callbacks show when a tween ended. The later tests cover ends brought about by
 * kills, destroyed targets and throwing callbacks, and check that other tweens carry on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/RoutineScheduler.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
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
  // The back curves leave the 0 to 1 range and mirror each other: InBack at 0.5 is 1 - 1.0876975 =
  // -0.0876975.
  const EaseCase cases[] = {
      {Ease::OutBack, 0.25f, 0.8174097f},   {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 0.75f, 1.0641366f},
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InSine, 0.5f, 0.2928932f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutSine,
                 Ease::OutSine, Ease::InBack, Ease::OutBack, Ease::InSine}) {
    // The ends are compared exactly, not within a tolerance, and times outside 0 to 1 are held to
    // them. A finished tween can then land on its very end value.
    EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(e, -3.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 3.0f), 1.0f);
  }
}

class TweenTest : public TestSupport::EngineTest {
 protected:
  // Members rather than locals, so that the getters and setters of the tweens, which capture the
  // fixture, stay valid for the whole test.
  float value = 0.0f;
  float other = 0.0f;

  // Tweens `value` linearly so that expected numbers can be read off the elapsed fraction. The
  // start is not passed in; it comes from the getter.
  Tween Linear(float end, float duration, Object* target = nullptr) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration, target)
        .SetEase(Ease::Linear);
  }
  // `value` after each of `frames` frames of a quarter second.
  std::vector<float> Quarters(int frames, const float* of = nullptr) {
    // Runs real frames, so every other live tween advances along with the one being sampled.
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
  // A tween is dropped on completion by default, so it is complete and no longer active.
  EXPECT_FALSE(t.IsActive());
  Step(3);
  EXPECT_EQ(completions, 1);

  float eased = 0.0f;
  Tweens::To([&] { return eased; }, [&](float v) { eased = v; }, 10.0f, 1.0f);  // OutQuad unless set
  Quarters(2);
  // Half way in time, OutQuad is at 0.75, which gives 7.5 of 10.
  EXPECT_FLOAT_EQ(eased, 7.5f);

  Tween tenths = Linear(1.0f, 0.3f);
  Step(3, 0.1f);  // float frame lengths add up just short of the float duration
  EXPECT_TRUE(tenths.IsComplete());
}

TEST_F(TweenTest, DelayReadsTheStartValueLateAndZeroDurationEndsAtTheNextAdvance) {
  Linear(10.0f, 1.0f).SetDelay(0.5f);
  Quarters(1);
  value = 6.0f;  // moved during the delay: the tween starts from here
  // The delay ends exactly at the first of these frames, so the value is still 6. The remaining
  // distance is 4, which gives 6 + 4 * 0.25 = 7 and then 8.
  EXPECT_THAT(Quarters(3), Pointwise(FloatNear(1e-5f), std::vector<float>{6.0f, 7.0f, 8.0f}));

  int completions = 0;
  Tweens::To([this] { return other; }, [this](float v) { other = v; }, 3.0f, 0.0f).OnComplete([&] { ++completions; });
  // Even a frame of no length is enough to finish a tween of zero duration.
  Step(1, 0.0f);
  EXPECT_EQ(other, 3.0f);
  EXPECT_EQ(completions, 1);
}

// One loop setup with its expected curve. The samples run one frame past the expected end, which
// shows that the last value holds; the endless case has no end to pass.
struct LoopCase {
  int loops;
  LoopType type;
  std::vector<float> values;  // after each quarter-second frame
  int completedIn;            // 0: not within them
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  // On an inner cycle boundary Restart already shows the start of the next cycle, hence 0 and not
  // 10 in the fourth frame, while the final cycle stops on 10. Yoyo ends at the start after an
  // even number of cycles and at the end after an odd one.
  const LoopCase cases[] = {
      {2, LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10, 10}, 8},
      {2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0}, 8},
      {3, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10, 10}, 12},
      {-1, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10, 7.5f}, 0},
  };
  for (const LoopCase& c : cases) {
    // The previous case leaves its end value behind, and the next tween would start from it.
    value = 0.0f;
    int completedIn = 0;
    Tween t = Linear(10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { completedIn = Time::frameCount(); });
    int first = Time::frameCount();
    EXPECT_THAT(Quarters(static_cast<int>(c.values.size())), Pointwise(FloatNear(1e-4f), c.values)) << c.loops;
    // Frame numbers keep counting across the cases, so the end is taken relative to the frame
    // before the first sample.
    EXPECT_EQ(completedIn ? completedIn - first : 0, c.completedIn) << c.loops;
    // The endless case is still running here and must stop before the completedIn its callback
    // refers to goes out of scope.
    t.Kill();
  }
}

TEST_F(TweenTest, AJoinedSequenceLastsAsLongAsItsLongestMember) {
  int aDone = 0, bDone = 0, seqDone = 0;
  Sequence seq = Tweens::Sequence();
  // Join starts the second tween together with the first. At four frames a second they end in
  // frames 4 and 8, and the sequence ends with the longer one.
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
  // Four frames climb to 5, two hold for the interval, and two cover 5 to 10. The second tween
  // reads its start when its turn comes; a start of 0 read at creation would show 5 and not 7.5 in
  // the seventh frame. The ninth frame shows the end holding.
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
  // The callback sees 5 although the frame ends at 10, so each step is finished before the next
  // begins, even when one frame passes them all.
  EXPECT_EQ(seenByCallback, std::vector<float>{5.0f});
  EXPECT_EQ(value, 10.0f);
  EXPECT_TRUE(once.IsComplete());
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBackwards) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    value = 0.0f;
    Sequence seq = Tweens::Sequence();
    seq.Append(Linear(5.0f, 1.0f)).Append(Linear(10.0f, 1.0f)).SetLoops(2, type);
    // Sixteen quarter-second frames cover two cycles of the two-second timeline. Restart puts the
    // value back to 0 at the boundary, while Yoyo runs through the second tween backwards and then
    // the first.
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
  // Time scale zero stops scaled time, but each frame still carries a quarter second of unscaled
  // time.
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
  // Two frames had brought the value to 5, and a kill neither jumps to the end nor goes back to
  // the start.
  EXPECT_EQ(value, 5.0f);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(killed.IsComplete());

  Tween a = DOLocalMoveY(target->transform(), 1.0f, 1.0f).OnComplete([&] { ++completions; });
  Sequence seq = Tweens::Sequence();
  seq.Append(DOScale(target->transform(), 2.0f, 1.0f)).Append(DOScale(bystander->transform(), 2.0f, 1.0f));
  Tween b = DOLocalMoveY(bystander->transform(), 1.0f, 1.0f);
  // Shortcuts register the transform as the target. The count of 2 covers the move and the scale
  // inside the sequence, so members of a sequence are found as well.
  EXPECT_EQ(Tweens::Kill(&target->transform()), 2);
  Step(8, 0.25f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(a.IsActive());
  EXPECT_EQ(target->transform().localPosition().y, 0.0f);
  EXPECT_EQ(target->transform().localScale(), Vector3::one());
  EXPECT_TRUE(b.IsComplete());
  // A sequence outlives a killed member and still plays the ones that remain.
  EXPECT_TRUE(seq.IsComplete());
  EXPECT_EQ(bystander->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweenSilently) {
  SceneObject* doomed = SceneObject::Create("doomed");
  int completions = 0;
  Tween t = DOLocalMove(doomed->transform(), {1, 2, 3}, 1.0f).OnComplete([&] { ++completions; });
  // The target ties a tween to the life of an object; this one is tied to an object that survives
  // and so serves as the control.
  Tween free = Linear(10.0f, 1.0f, SceneObject::Create("kept"));
  Step(1, 0.25f);
  Destroy(doomed);
  Step(4, 0.25f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(free.IsComplete());
  // No entry of any type is expected, so the kill must come before the tween touches the dead
  // transform.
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
  // With auto kill off, the tween stays active after completing, which is what allows the restart
  // below.
  EXPECT_TRUE(t.IsActive());
  t.Restart();
  // Restart writes the start value at once, with no frame needed, and clears the completed state.
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(t.IsComplete());
  EXPECT_THAT(Quarters(4), Pointwise(FloatNear(1e-5f), std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
  // The callback fires once for each run: the first one and the restarted one.
  EXPECT_EQ(completions, 2);
}

// Takes the handle by value because the coroutine outlives the call. The frame pointer must stay
// valid until the routine resumes.
Routine RecordsWhenDone(Tween tween, int* frame) {
  co_await tween.WaitForCompletion();
  *frame = Time::frameCount();
}

// Adds nothing of its own; a routine needs a component to run on.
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
  // The first tween ends in frame 4 and is noticed in frame 5. The other is killed between frames
  // 2 and 3, so the routine pass of frame 3 already sees it.
  EXPECT_EQ(completedSeen, 5);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTweensGoOn) {
  Linear(1.0f, 0.5f).OnComplete([] { throw std::runtime_error("callback boom"); });
  // Made after the throwing tween and ending in the same frame, so it would be left unfinished if
  // the exception broke off the pass.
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
  // The mode keeps the full 720 degrees instead of reducing them to no turn at all: 0.25 s gives
  // 180, 0.375 s gives 270, and 0.875 s gives 630, which is 270 again.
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
  // In the default mode 270 is reached by the shorter -90, so half the time gives -45.
  EXPECT_PRED2(same, t.localRotation(), Quaternion::Euler(0, 0, -45));
}

TEST_F(TweenTest, PathPassesThroughItsWaypointsOnACatmullRomCurve) {
  SceneObject* o = SceneObject::Create("o");
  // The path starts at the object's own position, so two waypoints make two segments of half a
  // second. With the start also used as the point before it, the middle of the first segment is
  // (-p0 + 9p1 + 9p2 - p3) / 16: x = (9 - 2) / 16 = 0.4375 and y = 9 / 16 = 0.5625.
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
    // A 32nd is exact in binary, so the 32 frames add up to exactly the one-second duration.
    Step(1, 1.0f / 32.0f);
    Vector3 d = o->transform().position() - start;
    EXPECT_LE(std::fabs(d.x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(d.y), 1.0f + 1e-5f);
    // An axis with zero strength must not move at all, hence the exact comparison.
    EXPECT_EQ(d.z, 0.0f);
    furthest = std::max(furthest, d.magnitude());
  }
  // Without a least distance, a shake that did nothing would pass every other check.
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
  // DOMove aims at a world position, so under a parent at x = 10 the local x becomes -10.
  // DOLocalMove takes its numbers as they are.
  EXPECT_EQ(mover->transform().localPosition(), Vector3(-10, 1, 0));
  EXPECT_EQ(local->transform().localPosition(), Vector3(4, 5, 6));
}

TEST_F(TweenTest, ANegativeIntervalStartsTheNextStepEarlierButNeverBeforeTheStart) {
  for (int i = 0; i <= 6; ++i) {
    SCOPED_TRACE(i);
    float punch = 0.0f, flight = 0.0f;
    const double begin = Time::timeAsDouble();
    Sequence s = Tweens::Sequence();
    // The gap between the two tweens is 0.5 - 0.2 * i. From i = 3 on it is negative and the flight
    // overlaps the punch.
    s.Append(Tweens::To([&] { return punch; }, [&](float v) { punch = v; }, 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendInterval(-0.2f * static_cast<float>(i))
        .Append(Tweens::To([&] { return flight; }, [&](float v) { flight = v; }, 1.0f, 0.6f).SetEase(Ease::Linear));
    // At i = 5 the start reaches 0; at i = 6 the sum would be -0.2 and is held at 0.
    const double expectedStart = std::max(1.0 - 0.2 * i, 0.0);
    const double expectedEnd = std::max(expectedStart + 0.6, 0.5);  // it lasts until its last item ends
    double completedAt = -1.0;
    s.OnComplete([&] { completedAt = Time::timeAsDouble() - begin; });
    // Halfway through the flight.
    Step(static_cast<int>(std::lround((expectedStart + 0.3) * 10.0)), 0.1f);
    EXPECT_NEAR(flight, 0.5f, 1e-4f);
    Step(20, 0.1f);
    EXPECT_NEAR(completedAt, expectedEnd, 1e-4);
    EXPECT_EQ(flight, 1.0f);
  }
}

TEST_F(TweenTest, InsertPlacesATweenAtItsTimeAndAppendFollowsEverythingAdded) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  // The inner lambdas refer to the caller's float and not to the parameter, so they stay valid
  // after this helper returns, as long as that float lives.
  auto lin = [](float& v, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration).SetEase(Ease::Linear);
  };
  Sequence s = Tweens::Sequence();
  s.Append(lin(a, 1.0f)).Insert(0.5f, lin(b, 1.0f)).Append(lin(c, 1.0f));  // c starts when b ends, at 1.5
  Step(3, 0.25f);
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  Step(4, 0.25f);
  // Seven frames are 1.75 s, a quarter second into c. The timeline ends at 2.5 s, so nine frames
  // are not enough and the tenth completes it.
  EXPECT_FLOAT_EQ(c, 0.25f);
  Step(2, 0.25f);
  EXPECT_FALSE(s.IsComplete());
  Step(1, 0.25f);
  EXPECT_TRUE(s.IsComplete());
}

TEST_F(TweenTest, AnEasedSequenceEasesItsWholeTimeline) {
  Sequence s = Tweens::Sequence();
  s.Append(Linear(1.0f, 1.0f))
      .Append(Tweens::To([this] { return other; }, [this](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear))
      .SetEase(Ease::OutBack);
  Step(2, 0.25f);  // a quarter of the timeline: OutBack(0.25) of its 2 s
  EXPECT_FLOAT_EQ(value, 1.0f);
  // OutBack(0.25) is about 0.8174, which puts the timeline at 1.635 of 2 s: the first tween is
  // done and the second is at 0.635.
  EXPECT_NEAR(other, 2.0f * EvaluateEase(Ease::OutBack, 0.25f) - 1.0f, 1e-5f);
  Step(2, 0.25f);  // past the overshoot, held at the timeline's end
  EXPECT_FLOAT_EQ(other, 1.0f);
  // The eased position has reached the end, but completion follows the elapsed time, which is one
  // second of two.
  EXPECT_FALSE(s.IsComplete());
  Step(4, 0.25f);
  EXPECT_TRUE(s.IsComplete());
  EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(TweenTest, IncrementalLoopsAddTheirChangeEachCycle) {
  // Each cycle starts where the last one ended: 0 to 1, 1 to 2, then 2 to 3.
  Tween t = Linear(1.0f, 1.0f).SetLoops(3, LoopType::Incremental);
  EXPECT_THAT(Quarters(12), Pointwise(FloatNear(1e-5f), std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f,
                                                                           2.0f, 2.25f, 2.5f, 2.75f, 3.0f}));
  EXPECT_TRUE(t.IsComplete());

  // A spin without end, and turns that compose.
  Vector3 euler;
  Tweens::To([&] { return euler; }, [&](Vector3 v) { euler = v; }, Vector3(0, 360, 0), 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  Quaternion q;
  Tweens::To([&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::AngleAxis(90.0f, Vector3(0, 1, 0)), 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Incremental);
  Step(10, 0.25f);
  // Ten quarters are 2.5 cycles, and 2.5 * 360 = 900; the angle is not wrapped.
  EXPECT_NEAR(euler.y, 900.0f, 1e-2f);
  // Rotations add up by composing: two whole turns of 90 and half of the third make 225. The third
  // cycle then stops at 270, though the frames run on to 3.5 s.
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::AngleAxis(225.0f, Vector3(0, 1, 0))), 0.0f, 1e-2f);
  Step(4, 0.25f);
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::AngleAxis(270.0f, Vector3(0, 1, 0))), 0.0f, 1e-2f);
}

TEST_F(TweenTest, UpdatesArePlayingStateAndRecyclingAreReported) {
  int updates = 0;
  Tween t = Linear(1.0f, 1.0f).SetDelay(0.5f).SetRecyclable(true).OnUpdate([&] { ++updates; });
  EXPECT_TRUE(t.IsPlaying());
  Step(1, 0.25f);  // in its delay: nothing set yet
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(t.IsPlaying());
  Step(2, 0.25f);
  // The frame that ends the delay exactly, at 0.5 s, already counts as an update, and so does the
  // one at 0.75 s.
  EXPECT_EQ(updates, 2);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Step(1, 0.25f);
  EXPECT_EQ(updates, 2);
  t.Play();
  Step(4, 0.25f);
  // The updates at 1.0, 1.25 and 1.5 s bring the count to 5. The last completes the tween, so the
  // fourth frame adds none.
  EXPECT_EQ(updates, 5);
  EXPECT_FALSE(t.IsPlaying());
  // A handle that was not given a tween can be asked as well and answers false.
  EXPECT_FALSE(Tween().IsPlaying());
}

TEST_F(TweenTest, PunchAndShakeOfAScaleEndWhereTheyStarted) {
  Transform* icon = &SceneObject::Create("icon")->transform();
  Transform* box = &SceneObject::Create("box")->transform();
  box->SetLocalScale(Vector3(2, 2, 2));
  DOPunchScale(*icon, Vector3(1.2f, 1.2f, 1.2f), 0.5f, 5, 0.5f);
  DOShakeScale(*box, 0.5f, Vector3(2.0f, 0.8f, 0.3f));
  float highest = 1.0f, lowest = 1.0f;
  bool shook = false;
  // Fifty frames of 0.01 s cover the half second of both tweens, and the extremes are gathered on
  // the way because the end values alone say nothing about the movement.
  for (int i = 0; i < 50; ++i) {
    Step(1, 0.01f);
    highest = std::max(highest, icon->localScale().x);
    lowest = std::min(lowest, icon->localScale().x);
    shook = shook || box->localScale() != Vector3(2, 2, 2);
    EXPECT_LE(std::abs(box->localScale().x - 2.0f), 2.0f + 1e-4f);
  }
  EXPECT_GT(highest, 1.0f + 0.9f * 1.2f);  // out by about the punch
  EXPECT_LT(lowest, 1.0f);                 // and swinging back past the start
  // Half of the 1.2 punch is 0.6, so the scale may swing back no further than 0.4.
  EXPECT_GE(lowest, 1.0f - 0.6f - 1e-4f);  // by at most half the punch
  EXPECT_TRUE(shook);
  EXPECT_EQ(icon->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(box->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, UIShortcutsFadeFillAndMoveTheirElements) {
  RectTransform* rect = RectTransform::Create("panel");
  auto* text = rect->sceneObject().AddComponent<Text>();
  auto* image = rect->sceneObject().AddComponent<Image>();
  auto* group = rect->sceneObject().AddComponent<CanvasGroup>();
  image->SetFillAmount(0.0f);
  DOFade(*text, 0.0f, 0.5f);
  DOFade(*group, 0.25f, 0.5f);
  DOFillAmount(*image, 1.0f, 0.5f);
  DOAnchorPos(*rect, Vector2(30, -60), 0.5f);
  Step(2, 0.25f);
  // Fading changes the alpha and leaves the other colour channels as they were.
  EXPECT_EQ(text->color(), (Color{1, 1, 1, 0}));
  EXPECT_EQ(group->alpha(), 0.25f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -60));

  // The element is the target: its tweens die with it.
  Tween fade = DOFade(*image, 0.0f, 1.0f);
  // The image goes with its object, so the fade must end without writing to it; a failed write
  // would show as a logged exception.
  Destroy(&rect->sceneObject());
  Step(2, 0.25f);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(log().Count(LogType::Exception), 0u);
}

}  // namespace
