/*
 * Extends the engine's button by letting the base act first and then adding its own effects. Awake
 * ties ClickEffect to the click event, and state changes reapply the size and tint.
 */
#include "UtilityFramework/UI/Buttons/BaseButton.h"

#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/Graphic.h"
#include "UtilityFramework/Audio/AudioManager.h"

void BaseButton::Awake() {
  Engine::Button::Awake();
  // The call is virtual, so a derived ClickEffect replaces this one without subscribing again.
  onClick().Subscribe([this] { ClickEffect(); });
}

void BaseButton::ClickEffect() {
  if (AudioManager* audio = AudioManager::I()) audio->PlaySfx(kClickSound, 1.0f, 1.0f, false);
  if (!clickScaleEffect) return;
  Engine::Transform& t = transform();
  Engine::Tweens::Kill(&t);
  Engine::Sequence bounce = Engine::Tweens::Sequence();
  // Grows to 1.1 over 0.1 s, then returns to 1 in a zero-length step.
  bounce.Append(Engine::DOScale(t, SCALE, 0.1f).SetEase(Engine::Ease::InOutSine))
      .Append(Engine::DOScale(t, 1.0f, 0.0f));
  // On the transform as a whole, so that the next click's kill ends the sequence, not only its steps.
  bounce.SetTarget(&t);
}

void BaseButton::DoStateTransition(Engine::SelectionState state, bool instant) {
  Engine::Button::DoStateTransition(state, instant);
  Engine::Graphic* graphic = targetGraphic();
  // With another kind of transition the graphic keeps the size and colour the base gave it.
  if (!graphic || transition() != Transition::SpriteSwap) return;
  graphic->SetNativeSize();
  graphic->SetColor(state == Engine::SelectionState::Disabled ? disabledTint : initColor);
}
