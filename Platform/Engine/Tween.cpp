/*
 * Animates values over time. Factory functions wrap a getter and setter in a TweenState, hand it
 * to the runtime's TweenScheduler and return a handle that shares it. Once a frame the scheduler
 * adds the elapsed time and calls Goto, which turns it into a loop number and a position; Show
 * then eases that and calls the setter. A sequence is itself a tween whose Show moves a timeline
 * and drives the nested tweens through their own Goto. Start values are read at the first Goto
 * past the delay, so settings must be complete by then.
 */
#include "Platform/Engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// Serves as the length of an endless tween and, negated, as a time before any item of a sequence.
constexpr double kNever = std::numeric_limits<double>::infinity();
// Elapsed time adds up float frame lengths: a 0.3 s tween over frames of 0.1 s ends on the third.
constexpr double kTimeTolerance = 1e-5;

// NaN and negative lengths count as 0.
double NonNegative(float seconds) { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }

// A caller's callback: its exception is logged and the tweens go on.
void Fire(const std::function<void()>& callback, std::string_view where) {
  if (!callback) return;
  std::function<void()> copy = callback;  // it may replace itself while it runs
  try {
    copy();
  } catch (const std::exception& e) {
    Log::Exception(e, where);
  } catch (...) {
    Log::ExceptionText("Exception in " + std::string(where) + ": unknown exception");
  }
}

// Unclamped, so an ease that overshoots carries past the end: 10 to 20 at 1.1 gives 21.
float Interpolate(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color Interpolate(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
Quaternion Interpolate(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

// `value` moved on by `loops` times the change from `start` to `end` (an incremental loop).
template <class T>
T Accumulate(T value, T start, T end, std::int64_t loops) {
  // With 0 to 10, a value of 3 in loop 2 becomes 23.
  return value + (end - start) * static_cast<float>(loops);
}
// Rotations cannot be scaled by a factor, so the turn from start to end is taken as an axis and an
// angle, and the angle is multiplied. A quarter turn after 5 loops is 450 degrees, applied as 90.
Quaternion Accumulate(Quaternion value, Quaternion start, Quaternion end, std::int64_t loops) {
  float angle = 0.0f;
  Vector3 axis;
  (end * Quaternion::Inverse(start)).ToAngleAxis(angle, axis);
  // Whole turns drop out, so a long run of loops keeps its precision.
  const double turned = std::fmod(static_cast<double>(angle) * static_cast<double>(loops), 360.0);
  return Quaternion::AngleAxis(static_cast<float>(turned), axis) * value;
}

}  // namespace

namespace Detail {

struct SequenceState;

// Timing, callbacks and life cycle shared by value tweens and sequences. `active` ends for good
// with Kill; `complete` can be cleared by a rewind. `started` stays set through a rewind, so a
// replay uses the start values taken the first time.
struct TweenState {
  virtual ~TweenState() = default;

  Ease ease = Ease::OutQuad;
  double delay = 0.0;
  int loops = 1;  // -1 for ever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  Ref<Object> target;
  // Tells a tween that was bound to no object from one whose object has gone; only the latter is
  // killed.
  bool hasTarget = false;

  bool active = true;
  bool paused = false;
  bool complete = false;
  bool started = false;            // start values taken
  // Once set, the scheduler leaves this tween to its sequence.
  SequenceState* owner = nullptr;  // the sequence that drives it
  double elapsed = 0.0;            // on its own: time since it started, delay included

  virtual double LoopDuration() const = 0;
  // Inside a sequence an endless tween plays once, so the sequence keeps a finite timeline.
  std::int64_t Plays() const { return loops < 0 ? (owner ? 1 : -1) : loops; }
  // The delay counts once, not per loop: 0.5 s of delay and 3 loops of 2 s make 6.5 s.
  double Length() const { return Plays() < 0 ? kNever : delay + LoopDuration() * static_cast<double>(Plays()); }

  // False, and killed silently, once the target is gone.
  bool TargetAlive() {
    if (hasTarget && !target) Kill();
    return active;
  }

  // Shows the tween `local` seconds after its start (delay included, 0..Length()).
  void Goto(double local) {
    if (!TargetAlive()) return;
    double t = local - delay;
    if (!started) {
      // During the first delay nothing is read or shown, so changes made to the value meanwhile
      // become its start value.
      if (t < 0.0) return;
      started = true;
      Startup();
    }
    // After a restart or when played backwards, a time inside the delay shows the start of the
    // first loop.
    t = std::max(t, 0.0);
    const double d = LoopDuration();
    const std::int64_t plays = Plays();
    // Default for the very end: the last loop at its full length. With 3 plays of 2 s, t = 5 is
    // loop 2 at 1 s, while t = 6 would open a fourth loop and so stays at loop 2, 2 s.
    std::int64_t loop = plays > 0 ? plays - 1 : 0;
    double position = d;
    if (d > 0.0) {
      double n = std::floor(t / d);
      if (plays < 0 || n < static_cast<double>(plays)) {
        loop = Mathf::ToInt64Saturated(n);
        position = t - n * d;
      }
    }
    Show(loop, position);
    // The setter or a nested callback may have killed the tween during Show.
    if (active && onUpdate) Fire(onUpdate, "Tween.OnUpdate");
  }

  // Back to the start values.
  virtual void Rewind() = 0;
  virtual void Kill() { active = false; }
  // Kills the tween (or the nested ones) bound to the target; returns how many.
  virtual int KillTarget(const Object* t) {
    // Tweens already killed are not counted again.
    if (!active || !hasTarget || target.Get() != t) return 0;
    Kill();
    return 1;
  }

 protected:
  // Loops count from 0, so the second, fourth and so on run back.
  bool Backwards(std::int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  virtual void Startup() = 0;
  // `position` runs 0..LoopDuration() within the loop, before Yoyo's reversal.
  virtual void Show(std::int64_t loop, double position) = 0;
};

// Moves one value from what the getter returns at the start to `to`, handing each step to the
// setter. Subclasses replace ValueAt to follow another course and Startup to prepare it.
template <class T>
struct ValueTween : TweenState {
  std::function<T()> getter;
  std::function<void(T)> setter;
  T from{};
  T to{};
  double duration = 0.0;

  double LoopDuration() const override { return duration; }
  void Rewind() override {
    complete = false;
    // Before the start there is no start value to put back.
    if (started && TargetAlive()) setter(ValueAt(0.0f));
  }

 protected:
  void Startup() override { from = getter(); }
  void Show(std::int64_t loop, double position) override {
    // A tween without length jumps straight to its end.
    float p = duration > 0.0 ? static_cast<float>(position / duration) : 1.0f;
    // Reversed before easing, so the way back retraces the same curve.
    if (Backwards(loop)) p = 1.0f - p;
    T value = ValueAt(EvaluateEase(ease, p));
    // Each finished loop adds the whole change once, so the next one carries on where the last
    // ended.
    if (loopType == LoopType::Incremental && loop > 0) value = Accumulate(value, ValueAt(0.0f), ValueAt(1.0f), loop);
    setter(value);
  }
  virtual T ValueAt(float eased) const { return Interpolate(from, to, eased); }
};

// Through the waypoints from the start position; segments take time by their length.
struct PathTween final : ValueTween<Vector3> {
  std::vector<Vector3> waypoints;

 protected:
  void Startup() override {
    ValueTween::Startup();
    // The path begins where the object stands when the tween starts, not where it stood when the
    // tween was made.
    points.assign(1, from);
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    ends.clear();
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      // Curve length is approximated by ten straight pieces per segment; the running total goes
      // into `ends`. Segments 3 and 1 long give {3, 4}.
      constexpr int kSamples = 10;
      Vector3 last = points[i];
      for (int k = 1; k <= kSamples; ++k) {
        Vector3 next = SegmentPoint(i, static_cast<float>(k) / kSamples);
        total += Vector3::Distance(last, next);
        last = next;
      }
      ends.push_back(total);
    }
  }

  Vector3 ValueAt(float eased) const override {
    // No waypoints, or waypoints all at the start, leave a path without length, which stays at the
    // start. Values outside 0..1 are held at the path's ends.
    if (!(eased > 0.0f) || ends.empty() || !(ends.back() > 0.0f)) return points.front();
    if (eased >= 1.0f) return points.back();
    float distance = eased * ends.back();
    // The first segment whose end is not before the distance. With ends {3, 4}, 0.875 is distance
    // 3.5: segment 1, half way along.
    std::size_t i = static_cast<std::size_t>(std::lower_bound(ends.begin(), ends.end(), distance) - ends.begin());
    i = std::min(i, ends.size() - 1);
    float begin = i == 0 ? 0.0f : ends[i - 1];
    float length = ends[i] - begin;
    return SegmentPoint(i, length > 0.0f ? (distance - begin) / length : 0.0f);
  }

 private:
  // Uniform Catmull-Rom from points[i] to points[i + 1]; the end points stand in for the missing
  // neighbours.
  Vector3 SegmentPoint(std::size_t i, float u) const {
    const Vector3& p0 = points[i == 0 ? 0 : i - 1];
    const Vector3& p1 = points[i];
    const Vector3& p2 = points[i + 1];
    const Vector3& p3 = points[std::min(i + 2, points.size() - 1)];
    // At u = 0 the sum reduces to p1 and at u = 1 to p2, so neighbouring segments meet exactly at
    // the waypoints.
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
  }

  std::vector<Vector3> points;
  std::vector<float> ends;  // path length at the end of each segment
};

// Through offsets from the start value, evenly spaced in time, the first and the last 0: it ends
// where it started.
struct KeyframeTween : ValueTween<Vector3> {
 protected:
  Vector3 ValueAt(float eased) const override {
    if (offsets.size() < 2) return from;
    // Five offsets span four steps: 0.6 gives x = 2.4, which lies 40% of the way from offset 2 to
    // offset 3.
    float x = Mathf::Clamp01(eased) * static_cast<float>(offsets.size() - 1);
    // At the very end x equals the last index; holding i one lower keeps offsets[i + 1] in range.
    std::size_t i = std::min(static_cast<std::size_t>(x), offsets.size() - 2);
    return from + Vector3::LerpUnclamped(offsets[i], offsets[i + 1], x - static_cast<float>(i));
  }

  std::vector<Vector3> offsets;
};

// Jumps between random offsets around the start. They are drawn once at startup, so a restart or a
// further loop repeats the same shake.
struct ShakeTween final : KeyframeTween {
  Vector3 strength;
  int vibrato = 10;
  float randomness = 90.0f;
  bool fadeOut = true;

 protected:
  void Startup() override {
    ValueTween::Startup();
    // `vibrato` is shakes per second: 10 over 0.5 s gives 5 steps. At least 2 are needed to have
    // one offset between the two zeros at the ends.
    int shakes = std::clamp(Mathf::RoundToInt(static_cast<float>(vibrato * duration)), 2, 1000);
    float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
    offsets.assign(static_cast<std::size_t>(shakes) + 1, Vector3::zero());
    Vector3 direction = Random::onUnitSphere();
    for (int k = 1; k < shakes; ++k) {
      // With 5 steps the offsets shrink to 0.8, 0.6, 0.4 and 0.2 of the strength.
      float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(shakes) : 1.0f;
      offsets[static_cast<std::size_t>(k)] = Vector3::Scale(direction, strength) * fade;
      // The next shake goes the opposite way, tilted by up to `spread` degrees about a random
      // axis; a spread of 0 swings along one line.
      direction = Quaternion::AngleAxis(Random::Range(-spread, spread), Random::onUnitSphere()) * -direction;
    }
  }
};

// Out by the punch, then back and forth about the start, each swing shorter, ending at the start.
struct PunchTween final : KeyframeTween {
  Vector3 punch;
  int vibrato = 10;
  float elasticity = 1.0f;

 protected:
  void Startup() override {
    ValueTween::Startup();
    // Unlike a shake, this is a count for the whole tween, so a longer duration makes slower
    // swings.
    const int swings = std::clamp(vibrato, 1, 1000);
    const float back = Mathf::Clamp01(elasticity);
    offsets.assign(static_cast<std::size_t>(swings) + 2, Vector3::zero());
    for (int k = 1; k <= swings; ++k) {
      const float size = 1.0f - static_cast<float>(k - 1) / static_cast<float>(swings);
      // Odd swings go along the punch, even ones back, reduced by elasticity. With vibrato 4 and
      // elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125. Elasticity 0 returns to the
      // start without passing it.
      offsets[static_cast<std::size_t>(k)] = punch * (k % 2 == 1 ? size : -size * back);
    }
  }
};

// A timeline of nested tweens and callbacks. It remembers the loop and position last shown, and
// each Show sweeps from there to the new position, so items passed between two frames are still
// finished and fired.
struct SequenceState final : TweenState {
  // A nested tween, or a callback (no tween) at `start`.
  struct Item {
    // Shared ownership keeps the nested state alive after the scheduler drops it from its own
    // list.
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
    double start = 0.0;
    double end = 0.0;
  };
  std::vector<Item> items;  // in the order added, which is time order for appended ones
  double duration = 0.0;    // the end of the last item, or the insertion point when it lies beyond
  double itemsEnd = 0.0;    // the end of the last item
  double insertion = 0.0;   // where Append places the next item
  // Where Join places its tween: the start of the tween added last. Callbacks and intervals leave
  // it alone.
  double lastStart = 0.0;

  // The general default ease would bend the whole timeline on top of each nested tween's own ease.
  SequenceState() { ease = Ease::Linear; }
  std::int64_t shownLoop = -1;  // -1: nothing shown since the start or a rewind
  // Position on the timeline within shownLoop.
  double shownAt = 0.0;

  double LoopDuration() const override { return duration; }

  bool CanAdd(const std::shared_ptr<TweenState>& t) const {
    if (started || !active || !t || !t->active || t->owner || t->started || t->elapsed > 0.0) return false;
    // An outermost sequence has no owner, so the owner test above would let it be added to one
    // nested inside it; walking up the owners finds that loop.
    for (const TweenState* s = this; s; s = s->owner)
      if (s == t.get()) return false;
    return true;
  }

  // At `start`, or at the insertion point when none is given.
  void Add(const std::shared_ptr<TweenState>& t, std::optional<double> start) {
    if (!CanAdd(t)) {
      Log::Warning("Sequence: only a fresh tween can be added, and only to a sequence that has not started");
      return;
    }
    // Set before Length() is read, since an endless tween has a finite length only once it has an
    // owner.
    t->owner = this;
    const double at = start.value_or(insertion);
    // The end is fixed here, so the nested tween's delay, duration and loops must be set before it
    // is added.
    double end = at + t->Length();
    items.push_back({t, {}, at, end});
    lastStart = at;
    itemsEnd = std::max(itemsEnd, end);
    // A tween that ends earlier does not pull the insertion point back. After 1 s and 2 s
    // appended, a joined 0.5 s tween runs from 1 to 1.5, and the next Append still starts at 3.
    insertion = std::max(insertion, end);
    duration = std::max(itemsEnd, insertion);
  }

  // Intervals in a row count together: only where they leave the insertion point can lengthen the
  // sequence.
  void AddInterval(double seconds) {
    // With items ending at 3, an interval of -1 makes the next tween overlap by 1 s and leaves the
    // length at 3; an interval of 2 ends the sequence with a pause, at 5.
    insertion = std::max(insertion + seconds, 0.0);
    duration = std::max(itemsEnd, insertion);
  }

  void Rewind() override {
    complete = false;
    RewindItems();
    shownLoop = -1;
  }

  void Kill() override {
    active = false;
    for (Item& item : items)
      if (item.tween) item.tween->Kill();
  }

  int KillTarget(const Object* t) override {
    // When the sequence itself is bound to the target, it dies whole and counts as one. Otherwise
    // only matching nested tweens die and the rest of the timeline plays on.
    if (int own = TweenState::KillTarget(t)) return own;
    int count = 0;
    for (Item& item : items)
      if (item.tween) count += item.tween->KillTarget(t);
    return count;
  }

 protected:
  // Nested tweens take their own start values when the timeline reaches them, so one can begin
  // where an earlier one left off.
  void Startup() override {}

  void Show(std::int64_t loop, double position) override {
    // The ease bends the timeline as a whole; clamping keeps an overshooting ease within it.
    if (ease != Ease::Linear && duration > 0.0)
      position = std::clamp(duration * EvaluateEase(ease, static_cast<float>(position / duration)), 0.0, duration);
    double at = Backwards(loop) ? duration - position : position;
    if (shownLoop > loop) Rewind();  // played back across loops, as when nested in a Yoyo
    if (shownLoop < 0) {
      shownLoop = 0;
      // Minus infinity lies before every item, so a callback at 0 still counts as passed.
      shownAt = -kNever;
    }
    // Finishes every loop that a long frame skipped. With length 1, going from 0.9 to 2.3 sweeps
    // 0.9 to 1, then a whole loop, then up to 0.3, so callbacks fire once per loop.
    while (shownLoop < loop && active) {
      double loopEnd = Backwards(shownLoop) ? 0.0 : duration;
      Sweep(shownAt, loopEnd);
      ++shownLoop;
      if (loopType == LoopType::Restart) {
        RewindItems();
        shownAt = -kNever;
      } else {
        shownAt = loopEnd;
      }
    }
    // A callback in the last sweep may have killed the sequence.
    if (!active) return;
    Sweep(shownAt, at);
    shownAt = at;
  }

 private:
  // Later items first, so that the earliest start value of a shared target wins.
  void RewindItems() {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->tween) it->tween->Rewind();
  }

  // Moves the timeline from `from` to `to` within one loop: forwards, items in order, completing
  // the tweens and firing the callbacks passed; backwards, in reverse order, without either.
  void Sweep(double from, double to) {
    if (to >= from) {
      for (std::size_t i = 0; i < items.size() && active; ++i) {
        // A started sequence accepts no more items, so this reference stays valid while callbacks
        // run.
        Item& item = items[i];
        if (item.start > to || item.end < from) continue;
        if (!item.tween) {
          // The range excludes its start and includes its end, so a frame that stops exactly on a
          // callback fires it once, not again on the next.
          if (from < item.start) Fire(item.callback, "Sequence.Callback");
          continue;
        }
        TweenState& t = *item.tween;
        // Held at the item's end, so a tween overrun by a long frame still lands on its final
        // value. An item from 1 to 3 swept from 2.5 to 3.2 is shown at 2 s and completes.
        t.Goto(std::min(to, item.end) - item.start);
        if (from < item.end && item.end <= to && t.active) {
          t.complete = true;
          Fire(t.onComplete, "Tween.OnComplete");
        }
      }
    } else {
      // An item whose start has been passed going back is shown at local time 0, which leaves it
      // at its start value.
      for (auto it = items.rbegin(); it != items.rend() && active; ++it)
        if (it->tween && it->start <= from && it->end >= to) it->tween->Goto(std::max(to - it->start, 0.0));
    }
  }
};

}  // namespace Detail

namespace {

using Detail::TweenState;

// The runtime's list of tweens. It shares ownership with the handles, so a tween plays on when the
// caller drops its handle.
class TweenScheduler final : public RuntimeModule {
 public:
  explicit TweenScheduler(Runtime& /*runtime*/) {}

  void Add(std::shared_ptr<TweenState> t) { _tweens.push_back(std::move(t)); }

  void AdvanceTweens() override {
    if (_tweens.empty()) return;
    // Tweens made during the pass start on the next one.
    std::vector<std::shared_ptr<TweenState>> pass = _tweens;
    // Frame lengths are read once, so every tween of a pass moves by the same time.
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (auto& t : pass)
      if (!t->unscaled) Advance(*t, scaled);
    for (auto& t : pass)
      if (t->unscaled) Advance(*t, unscaled);
    // Removal waits until the pass is over. Tweens with auto-kill off stay after completion, ready
    // for a restart.
    std::erase_if(_tweens, [](const auto& t) { return !t->active || t->owner; });
  }

  int Kill(const Object* target) {
    int count = 0;
    // Nested tweens are reached through their sequence; visiting them here as well would bypass
    // its own target check and its count.
    for (auto& t : _tweens)
      if (!t->owner) count += t->KillTarget(target);
    return count;
  }

 private:
  static void Advance(TweenState& t, float dt) {
    if (!t.active || t.owner || t.paused || t.complete) return;
    try {
      if (!t.TargetAlive()) return;
      t.elapsed += dt;
      const double length = t.Length();
      const bool ends = t.elapsed + kTimeTolerance >= length;
      // The last step goes to the exact length, so rounding in the frame times does not leave the
      // value short of its end.
      t.Goto(ends ? length : t.elapsed);
      if (!ends || !t.active) return;
    } catch (const std::exception& e) {
      Log::Exception(e, "Tween");
      // A getter or setter that threw would most likely throw again each frame, so the tween is
      // ended without calling OnComplete.
      t.Kill();
      return;
    } catch (...) {
      Log::ExceptionText("Exception in Tween: unknown exception");
      t.Kill();
      return;
    }
    // Set before the callback, which may query the tween or start it again.
    t.complete = true;
    Fire(t.onComplete, "Tween.OnComplete");
    // Restart in the callback clears `complete`, and that spares the tween from being killed here.
    if (t.autoKill && t.complete && t.active) t.Kill();
  }

  std::vector<std::shared_ptr<TweenState>> _tweens;  // in creation order
};

TweenScheduler& Scheduler() { return Runtime::Current().Module<TweenScheduler>(); }

// Builds a value tween of the given kind and puts it on the scheduler. The getter is not called
// yet. Settings particular to a kind are filled in by the caller after this returns, before the
// next pass reads them.
template <class T, class State = Detail::ValueTween<T>>
std::shared_ptr<State> Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                            Object* target) {
  auto t = std::make_shared<State>();
  t->getter = std::move(getter);
  t->setter = std::move(setter);
  t->to = end;
  t->duration = NonNegative(duration);
  if (target) {
    // The shortcuts' getters and setters hold a bare pointer to this object; binding it as the
    // target ends the tween before they are called on an object that has gone.
    t->target = target;
    t->hasTarget = true;
  }
  Scheduler().Add(t);
  return t;
}

}  // namespace

// ---------------------------------------------------------------- Tween

Tween& Tween::SetEase(Ease ease) {
  // A handle without a state ignores settings, here and in the setters below.
  if (_state) _state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (_state) _state->delay = NonNegative(seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (_state) {
    // Any negative count means endless; 0 is raised to one play.
    _state->loops = loops < 0 ? -1 : std::max(loops, 1);
    _state->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (_state) _state->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (_state) _state->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (_state) {
    _state->target = target;
    // Null unbinds the tween: it then outlives any object and Tweens::Kill no longer finds it by
    // target.
    _state->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (_state) _state->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (_state) _state->onUpdate = std::move(callback);
  return *this;
}

// The flag has no effect; the method only keeps call chains working.
Tween& Tween::SetRecyclable(bool /*recyclable*/) { return *this; }

void Tween::Pause() {
  // Only the scheduler looks at this flag, so pausing a nested tween does not hold it back while
  // its sequence runs.
  if (_state) _state->paused = true;
}

void Tween::Play() {
  if (_state) _state->paused = false;
}

void Tween::Restart() {
  // A killed tween cannot come back, so one that is to be restarted after it has finished needs
  // SetAutoKill(false). Nested tweens follow their sequence's time.
  if (!_state || !_state->active || _state->owner) return;
  // The delay runs again too, with the start value showing meanwhile.
  _state->elapsed = 0.0;
  _state->paused = false;
  _state->Rewind();
}

void Tween::Kill() {
  if (_state) _state->Kill();
}

bool Tween::IsActive() const { return _state && _state->active; }

bool Tween::IsComplete() const { return _state && _state->complete; }

bool Tween::IsPlaying() const { return _state && _state->active && !_state->paused && !_state->complete; }

WaitUntil Tween::WaitForCompletion() const {
  // The wait shares the state, so the handle may go away first. It ends on a kill as well as on
  // completion; for an endless tween only a kill ends it.
  return WaitUntil{[state = _state] { return !state || state->complete || !state->active; }};
}

// ---------------------------------------------------------------- Sequence

Sequence& Sequence::Append(const Tween& tween) {
  // Tweens::Sequence puts a SequenceState behind the handle, and this cast relies on that.
  if (_state) static_cast<Detail::SequenceState&>(*_state).Add(tween._state, std::nullopt);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (_state) {
    auto& s = static_cast<Detail::SequenceState&>(*_state);
    s.Add(tween._state, s.lastStart);
  }
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  if (_state) static_cast<Detail::SequenceState&>(*_state).Add(tween._state, NonNegative(seconds));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // NaN counts as 0; a negative length moves the insertion point back.
  if (_state && !_state->started && !std::isnan(seconds))
    static_cast<Detail::SequenceState&>(*_state).AddInterval(static_cast<double>(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (_state && !_state->started) {
    auto& s = static_cast<Detail::SequenceState&>(*_state);
    // A callback has no length and leaves the insertion point where it is, so the next appended
    // tween starts at the same moment.
    s.items.push_back({nullptr, std::move(callback), s.insertion, s.insertion});
  }
  return *this;
}

// ---------------------------------------------------------------- Tweens

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                 Object* target) {
  return Tween(Make(std::move(getter), std::move(setter), end, duration, target));
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration,
                 Object* target) {
  return Tween(Make(std::move(getter), std::move(setter), end, duration, target));
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration,
                 Object* target) {
  return Tween(Make(std::move(getter), std::move(setter), end, duration, target));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                 Object* target) {
  return Tween(Make(std::move(getter), std::move(setter), end, duration, target));
}

Tween Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                 float duration, Object* target) {
  return Tween(Make(std::move(getter), std::move(setter), end, duration, target));
}

// The sequence is scheduled at once, even while empty, so it should be filled before the next pass
// starts it.
Engine::Sequence Tweens::Sequence() {
  auto s = std::make_shared<Detail::SequenceState>();
  Scheduler().Add(s);
  return Engine::Sequence(std::move(s));
}

int Tweens::Kill(const Object* target) {
  Runtime* rt = Runtime::TryCurrent();
  TweenScheduler* s = rt ? rt->FindModule<TweenScheduler>() : nullptr;
  // Without a target, a runtime or a scheduler there is nothing to kill, and the count is 0.
  return target && s ? s->Kill(target) : 0;
}

// ---------------------------------------------------------------- Transform shortcuts

Tween DOScale(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return Tweens::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration, t);
}

Tween DOScale(Transform& transform, float end, float duration) {
  return DOScale(transform, Vector3(end, end, end), duration);
}

Tween DOLocalMove(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return Tweens::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration, t);
}

Tween DOLocalMoveY(Transform& transform, float end, float duration) {
  Transform* t = &transform;
  return Tweens::To([t] { return t->localPosition().y; },
                    [t](float y) {
                      // The position is read afresh each time and only y replaced, so something
                      // else may move x and z meanwhile.
                      Vector3 p = t->localPosition();
                      p.y = y;
                      t->SetLocalPosition(p);
                    },
                    end, duration, t);
}

Tween DOMove(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  // World positions are converted through the parent on each step, so the object reaches the world
  // end point even if its parent moves.
  return Tweens::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration, t);
}

Tween DOLocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  Transform* t = &transform;
  // Euler angles are tweened as plain numbers here, so 0 to 720 makes two full turns. As a
  // quaternion 720 equals 0, and the form below would not turn at all.
  if (mode == RotateMode::FastBeyond360)
    return Tweens::To([t] { return t->localEulerAngles(); }, [t](Vector3 e) { t->SetLocalEulerAngles(e); }, endEuler,
                      duration, t);
  return Tweens::To([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                    Quaternion::Euler(endEuler), duration, t);
}

Tween DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration) {
  Transform* t = &transform;
  auto path = Make<Vector3, Detail::PathTween>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); },
                                               Vector3(), duration, t);
  // The course comes from the waypoints; the end value passed to Make plays no part in it.
  path->waypoints = std::move(waypoints);
  return Tween(path);
}

// Waypoints are in the parent's space, so the path moves along with the parent.
Tween DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration) {
  Transform* t = &transform;
  auto path = Make<Vector3, Detail::PathTween>([t] { return t->localPosition(); },
                                               [t](Vector3 v) { t->SetLocalPosition(v); }, Vector3(), duration, t);
  path->waypoints = std::move(waypoints);
  return Tween(path);
}

namespace {

// A shake of one vector of the transform; the transform is the target.
Tween Shake(Transform& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  // The end value is a placeholder, since a shake returns to its start. A strength of 0 on an axis
  // keeps that axis still.
  auto shake = Make<Vector3, Detail::ShakeTween>(std::move(getter), std::move(setter), Vector3(), duration, &target);
  shake->strength = strength;
  shake->vibrato = vibrato;
  shake->randomness = randomness;
  shake->fadeOut = fadeOut;
  return Tween(shake);
}

}  // namespace

Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
  Transform* t = &transform;
  return Shake(
      transform, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, duration, strength, vibrato,
      randomness, fadeOut);
}

Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return DOShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut) {
  Transform* t = &transform;
  return Shake(
      transform, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, duration, strength, vibrato,
      randomness, fadeOut);
}

Tween DOShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeScale(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  auto tween = Make<Vector3, Detail::PunchTween>([t] { return t->localScale(); },
                                                 [t](Vector3 v) { t->SetLocalScale(v); }, Vector3(), duration, t);
  // The punch is added to the scale: (0.2, 0.2, 0.2) on a scale of 1 peaks at 1.2.
  tween->punch = punch;
  tween->vibrato = vibrato;
  tween->elasticity = elasticity;
  return Tween(tween);
}

// ---------------------------------------------------------------- UI shortcuts

namespace {

Color WithAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

}  // namespace

Tween DOFade(Graphic& graphic, float endAlpha, float duration) {
  Graphic* g = &graphic;
  // Only alpha is tweened; the rest of the colour is read again at each step, so a colour change
  // made meanwhile survives the fade.
  return Tweens::To([g] { return g->color().a; }, [g](float a) { g->SetColor(WithAlpha(g->color(), a)); }, endAlpha,
                    duration, g);
}

Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* g = &group;
  return Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration, g);
}

Tween DOFillAmount(Image& image, float endAmount, float duration) {
  Image* i = &image;
  return Tweens::To([i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, endAmount, duration, i);
}

Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration,
                    r);
}

}  // namespace Engine
