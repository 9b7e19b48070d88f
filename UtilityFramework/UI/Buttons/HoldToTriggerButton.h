// Repeats its button's click while the button is held: once every hold duration (0.15 s of game
// time by default), on top of the button's own click on release.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/PointerEventData.h"

class HoldToTriggerButton : public Engine::Behaviour,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler {
  ENGINE_COMPONENT("HoldToTriggerButton")

 public:
  // Set by the template.
  float holdDuration() const { return _holdDuration; }
  void SetHoldDuration(float seconds) { _holdDuration = seconds; }
  bool onHold() const { return _onHold; }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _holdDuration = 0.15f;
  float _holdingTime = 0.0f;
  bool _onHold = false;
  Engine::Button* _button = nullptr;
};
