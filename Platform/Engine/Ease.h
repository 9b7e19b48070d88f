// Easing curves: map the linear progress of an animation (0..1) to the eased one. Shared by tweens
// and by anything else that animates over time (a scroller easing a jump).
#pragma once

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutSine, OutSine, InBack, OutBack, InSine };

// Overshoot of the Back curves.
inline constexpr float kBackOvershoot = 1.70158f;

// Eased progress for t in 0..1 (t outside is clamped): exactly 0 at 0 and 1 at 1 for every curve;
// the Back curves leave 0..1 in between.
float EvaluateEase(Ease ease, float t);

}  // namespace Engine
