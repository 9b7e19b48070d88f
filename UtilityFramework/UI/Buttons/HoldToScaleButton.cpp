/*
 * Swaps the transform's local scale between a held value and the one captured on waking, with one
 * flag carrying the hold from press to release.
 */
#include "UtilityFramework/UI/Buttons/HoldToScaleButton.h"

void HoldToScaleButton::Awake() {
  if (!_scaleTarget) _scaleTarget = &transform();
  _baseScale = transform().localScale();
  _button = GetComponent<Engine::Button>();
}

void HoldToScaleButton::OnPointerDown(Engine::PointerEventData&) {
  _onHold = _button && _button->interactable();
  if (_onHold) transform().SetLocalScale(_scaleValue);
}

void HoldToScaleButton::OnPointerUp(Engine::PointerEventData&) { Release(); }

void HoldToScaleButton::OnPointerEnter(Engine::PointerEventData&) {
  // Leaving does not end the hold, so dragging back in enlarges the button again without a new
  // press.
  if (_onHold) transform().SetLocalScale(_scaleValue);
}

void HoldToScaleButton::OnPointerExit(Engine::PointerEventData&) {
  if (_onHold) transform().SetLocalScale(_baseScale);
}

void HoldToScaleButton::OnDisable() { Release(); }

void HoldToScaleButton::Release() {
  _onHold = false;
  transform().SetLocalScale(_baseScale);
}
