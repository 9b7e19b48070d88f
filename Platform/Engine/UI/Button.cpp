/*
 * Taps and direct calls pass through the same state check before listeners run.
 */
#include "Platform/Engine/UI/Button.h"

namespace Engine {

void Button::Click() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace Engine
