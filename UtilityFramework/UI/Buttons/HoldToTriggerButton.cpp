/*
 * Times a hold between press and release and fires the button's click event from the frame update.
 */
#include "UtilityFramework/UI/Buttons/HoldToTriggerButton.h"

#include "Platform/Engine/Time.h"

void HoldToTriggerButton::Awake() { _button = GetComponent<Engine::Button>(); }

void HoldToTriggerButton::OnPointerDown(Engine::PointerEventData&) {
  _holdingTime = 0.0f;
  _onHold = _button && _button->interactable();
}

void HoldToTriggerButton::OnPointerUp(Engine::PointerEventData&) { _onHold = false; }

void HoldToTriggerButton::Update() {
  if (!_onHold || !_button || !_button->interactable()) return;
  _holdingTime += Engine::Time::deltaTime();
  if (_holdingTime >= _holdDuration) {
    // Keeps the excess for the next interval: 0.16 s against 0.15 s leaves 0.01 s. A frame fires
    // at most one click.
    _holdingTime -= _holdDuration;
    _button->onClick().Invoke();
  }
}
