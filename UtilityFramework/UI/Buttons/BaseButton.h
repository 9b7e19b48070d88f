// The game's button: the engine's button with a click sound, an optional bounce on click, and,
// with a sprite swap, a grey tint while disabled.
#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/Vector.h"

class BaseButton : public Engine::Button {
  ENGINE_COMPONENT("BaseButton")

 public:
  static constexpr Engine::Vector3 SCALE{1.1f, 1.1f, 1.1f};
  static constexpr Engine::Color disabledTint{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr const char* kClickSound = "Audio/Sfx/Button";

  // Set by the template.
  // Bounce on click.
  bool clickScaleEffect = false;
  // The target graphic's colour in every state but disabled (with a sprite swap).
  Engine::Color initColor = Engine::Color::white();

  // On every click: the click sound, then the bounce when set (restarted from the current scale).
  virtual void ClickEffect();

 protected:
  void Awake() override;
  void DoStateTransition(Engine::SelectionState state, bool instant) override;
};
