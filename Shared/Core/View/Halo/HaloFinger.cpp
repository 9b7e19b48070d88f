/*
 * Points a finger at a target and plays a repeating tap: fade in, move out and back, pause, fade
 * out. The target's screen position sets both the finger's angle and the tap direction, which the
 * sequence then uses. One sequence is kept so that it can be killed before a new one starts or
 * when the hint stops.
 */
#include "Shared/Core/View/Halo/HaloFinger.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Core::View::Halo {

// Falls back to this object's own transform when no finger is set.
Engine::RectTransform& HaloFinger::Finger() {
  if (Engine::RectTransform* finger = fingerTransform.Get()) return *finger;
  return Engine::RectTransform::Of(sceneObject());
}

Engine::CanvasGroup& HaloFinger::OpacityGroup() {
  if (!fingerOpacityGroup)
    fingerOpacityGroup = Utilities::SharedUtilities::GetOrAddComponent<Engine::CanvasGroup>(Finger().sceneObject());
  return *fingerOpacityGroup;
}

// An upper right target gives 180 + 90 = 270 degrees and a lower left one gives -90. On the exact
// vertical centre line no quarter turn is added.
void HaloFinger::AdjustOrientation(const Engine::RectTransform& target) {
  Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(Engine::Camera::main(), target.position());
  const float halfHeight = static_cast<float>(Engine::Screen::height() / 2);
  const float halfWidth = static_cast<float>(Engine::Screen::width() / 2);
  float angle = 0.0f;
  if (screen.y > halfHeight) {
    angle = 180.0f;
    tapDirection = Engine::Vector2::up();
  } else {
    tapDirection = Engine::Vector2::down();
  }
  if (screen.x < halfWidth)
    angle -= 90.0f;
  else if (screen.x > halfWidth)
    angle += 90.0f;
  Finger().SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void HaloFinger::PlayFingerAnimation(const Engine::RectTransform& targetButton) {
  // A second animation on the same finger would fight the first.
  if (animationSequence) animationSequence.Kill();
  Engine::CanvasGroup& group = OpacityGroup();
  group.SetAlpha(0.0f);
  // Must come before the moves are built, since they copy the tap direction into their end points.
  AdjustOrientation(targetButton);

  Engine::Ref<Engine::CanvasGroup> fading = &group;
  auto fade = [fading, &group](float to, float duration) {
    return Engine::Tweens::To([fading] { return fading->alpha(); }, [fading](float a) { fading->SetAlpha(a); }, to,
                              duration, &group);
  };
  Engine::RectTransform& finger = Finger();
  Engine::Ref<Engine::RectTransform> moving = &finger;
  auto move = [moving, &finger](Engine::Vector2 to, float duration) {
    return Engine::Tweens::To([moving] { return moving->anchoredPosition(); },
                              [moving](Engine::Vector2 p) { moving->SetAnchoredPosition(p); }, to, duration, &finger);
  };

  Engine::Sequence sequence = Engine::Tweens::Sequence();
  sequence.Append(fade(1.0f, fadeDuration));
  // With fades of 0.3, taps of 0.2 and two taps, one loop lasts 0.6 + 0.8 + 0.5 = 1.9 seconds.
  for (int i = 0; i < tapCount; ++i) {
    sequence.Append(move(tapDirection * tapDistance, tapDuration).SetEase(Engine::Ease::OutQuad));
    sequence.Append(move(Engine::Vector2::zero(), tapDuration).SetEase(Engine::Ease::InQuad));
  }
  sequence.AppendInterval(0.5f);
  sequence.Append(fade(0.0f, fadeDuration));
  // Repeats without end, so the animation runs until it is killed.
  sequence.SetLoops(-1);
  animationSequence = sequence;
}

void HaloFinger::StopFingerAnimation() {
  if (animationSequence) animationSequence.Kill();
  animationSequence = Engine::Sequence();
  // Hides the finger at once, since the killed sequence no longer fades it out.
  OpacityGroup().SetAlpha(0.0f);
}

}  // namespace Shared::Core::View::Halo
