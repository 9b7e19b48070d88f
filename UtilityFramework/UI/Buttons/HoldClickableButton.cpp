/*
 * Times a press through the holding flag: pointer down sets it and zeroes the time, and then
 * either the release or the passed duration, whichever comes first, decides the event.
 */
#include "UtilityFramework/UI/Buttons/HoldClickableButton.h"

#include "Platform/Engine/Time.h"

void HoldClickableButton::Click() { _onClicked.Invoke(); }

void HoldClickableButton::HoldClick() {
  // Cleared before the event, so the later release finds no hold and raises no click.
  _isHoldingButton = false;
  _onHoldClicked.Invoke();
}

void HoldClickableButton::ToggleHoldingButton(bool isPointerDown) {
  _isHoldingButton = isPointerDown;
  if (isPointerDown) _elapsedTime = 0.0f;
}

void HoldClickableButton::ManageButtonInteraction(bool isPointerUp) {
  if (!_isHoldingButton) return;
  if (isPointerUp) {
    Click();
    return;
  }
  _elapsedTime += Engine::Time::deltaTime();
  if (_elapsedTime > _holdDuration) HoldClick();
}

void HoldClickableButton::OnPointerDown(Engine::PointerEventData&) { ToggleHoldingButton(true); }

void HoldClickableButton::OnPointerUp(Engine::PointerEventData&) {
  // Must come before the flag is cleared, or the release would return early and OnClicked would
  // not be raised.
  ManageButtonInteraction(true);
  ToggleHoldingButton(false);
}
