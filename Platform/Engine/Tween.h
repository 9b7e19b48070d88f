// Tweens: values animated over time through a getter/setter pair bound to a target object, and
// sequences of them. They advance in the frame after the routines, scaled ones on scaled time and
// unscaled ones on real time. A tween whose target is destroyed is killed silently; a killed tween
// does not complete. Callers hold a Tween, a handle that stays readable after the tween has ended.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ease.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

// Restart plays each loop from the start values; Yoyo plays every other loop backwards;
// Incremental starts each loop where the previous one ended, adding the tween's change again
// (in a sequence it plays as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

// Fast: the shortest way to the end rotation. FastBeyond360: through the Euler angles as given, so
// that (0, 0, 720) turns twice.
enum class RotateMode { Fast, FastBeyond360 };

namespace Detail {
struct TweenState;
}  // namespace Detail

// A handle to a tween or a sequence; an empty one reads inactive and ignores every call. Options
// are meant to be set before the tween starts; setters return the handle for chaining.
class Tween {
 public:
  Tween() = default;
  // Internal: made by Tweens and the shortcuts.
  explicit Tween(std::shared_ptr<Detail::TweenState> state) : _state(std::move(state)) {}
  explicit operator bool() const { return static_cast<bool>(_state); }
  bool operator==(const Tween&) const = default;

  // OutQuad unless set. On a sequence (linear unless set) it eases the whole timeline: the nested
  // tweens are shown at the eased time, held within the timeline.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // How many times it plays; -1 (any negative) for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // True: advances on unscaled time, so it also runs at time scale 0.
  Tween& SetUpdate(bool unscaled);
  // False: kept once complete, so that it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  // The object whose destruction kills the tween and by which Tweens::Kill finds it.
  Tween& SetTarget(Object* target);
  // Runs in the frame the tween ends.
  Tween& OnComplete(std::function<void()> callback);
  // Runs each time the tween has set its values (once started, after its delay).
  Tween& OnUpdate(std::function<void()> callback);
  // Accepted for callers that ask for it; tweens are never pooled, so it changes nothing.
  Tween& SetRecyclable(bool recyclable);

  void Pause();
  void Play();
  // Back to the start values, then plays from the start (delay included).
  void Restart();
  // Stops it where it is, without completing it.
  void Kill();

  // False once killed: by Kill, by its target's destruction, or on completing with auto-kill.
  bool IsActive() const;
  bool IsComplete() const;
  // Active, not paused and not complete (a tween in its delay counts as playing).
  bool IsPlaying() const;
  // For a routine: resumes once the tween has completed or been killed.
  WaitUntil WaitForCompletion() const;

 protected:
  std::shared_ptr<Detail::TweenState> _state;

 private:
  friend class Sequence;
};

// Tweens on one timeline. Append places a tween at the insertion point, which follows the end of
// everything added (and moves by intervals), Join at the start of the one added last, Insert at a
// given time. Only a fresh tween (not yet advanced, in no other sequence) can be added, and only to
// a sequence that has not started; the sequence then drives it (its own Pause, Restart and time
// options no longer apply) and plays it once where its loops are infinite. The sequence lasts
// until its last item ends.
class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  // At `seconds` from the sequence's start (a negative time counts as 0).
  Sequence& Insert(float seconds, const Tween& tween);
  // Moves the insertion point on; a negative length moves it back, never below 0, so that what is
  // appended next overlaps what came before.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  friend class Tweens;
  explicit Sequence(std::shared_ptr<Detail::TweenState> state) : Tween(std::move(state)) {}
};

// Making and killing tweens. The start value is read from the getter when the tween starts (after
// its delay); Quaternion tweens turn by spherical interpolation.
class Tweens {
 public:
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                  Object* target = nullptr);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration,
                  Object* target = nullptr);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration,
                  Object* target = nullptr);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                  Object* target = nullptr);
  static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                  float duration, Object* target = nullptr);
  static Engine::Sequence Sequence();
  // Kills every tween bound to exactly this target (a shortcut's transform), nested ones included;
  // returns how many.
  static int Kill(const Object* target);
};

// Transform shortcuts; the transform is the target.
Tween DOScale(Transform& transform, Vector3 end, float duration);
Tween DOScale(Transform& transform, float end, float duration);
Tween DOLocalMove(Transform& transform, Vector3 end, float duration);
Tween DOLocalMoveY(Transform& transform, float end, float duration);
Tween DOMove(Transform& transform, Vector3 end, float duration);
Tween DOLocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// From the current position through the waypoints on a Catmull-Rom curve, at an even pace.
Tween DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration);
Tween DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration);
// Shakes the position around where it starts, and returns there: `vibrato` shakes per second, each
// turning up to `randomness` degrees from the way back, shrinking to nothing when `fadeOut`.
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
// Shakes the local scale around where it starts, and returns there (as DOShakePosition).
Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
// Punches the local scale out by `punch` and lets it spring back to where it started, in `vibrato`
// swings (the push out included), each shorter than the last; `elasticity` (0..1) is how far a
// swing back passes the start, as a share of the swing out.
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// UI shortcuts; the element is the target.
// The alpha of a text's or an image's colour.
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOFillAmount(Image& image, float endAmount, float duration);
Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration);

}  // namespace Engine
