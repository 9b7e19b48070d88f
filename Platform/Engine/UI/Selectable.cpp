/*
 * Reduces the pointer, selection and interactable flags to one SelectionState and shows it on the
 * target graphic. The event handlers update a flag and call Evaluate, which recomputes the state
 * and runs DoStateTransition if it changed or has not been shown since the last enable. The
 * setters for the look skip that check and show the current state again.
 */
#include "Platform/Engine/UI/Selectable.h"

#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Image.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  // _interactable is already false here, so a re-evaluation caused by losing the selection gives
  // Disabled.
  if (!interactable && EventSystem::currentSelectedGameObject() == &sceneObject())
    EventSystem::SetSelectedGameObject(nullptr);
  Evaluate();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::EffectiveInteractable(sceneObject()); }

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = _targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

// Changing how the state looks shows the current state again in the new look.
void Selectable::SetTransition(Transition transition) {
  _transition = transition;
  if (_shown) DoStateTransition(_state, true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = graphic;
  if (_shown) DoStateTransition(_state, true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  if (_shown) DoStateTransition(_state, true);
}

void Selectable::SetSpriteState(const SpriteState& state) {
  _spriteState = state;
  if (_shown) DoStateTransition(_state, true);
}

void Selectable::Select() { EventSystem::SetSelectedGameObject(&sceneObject()); }

// The order of the tests is the priority: a selected control under the pointer is Selected, not
// Highlighted. Pressed needs the pointer inside, so dragging off while holding ends it and coming
// back restores it.
SelectionState Selectable::ComputeState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Evaluate(bool instant) {
  SelectionState next = ComputeState();
  bool changed = next != _state;
  _state = next;
  // The state is stored even while disabled, so currentSelectionState() stays current.
  if (!isActiveAndEnabled()) return;  // shown when enabled
  if (!changed && _shown) return;
  _shown = true;
  DoStateTransition(_state, instant);
}

void Selectable::OnEnable() {
  _shown = false;
  // The selection may have moved while this was disabled, so it is read afresh.
  _hasSelection = EventSystem::currentSelectedGameObject() == &sceneObject();
  Evaluate(true);
}

void Selectable::OnDisable() {
  // The matching exit and up events may not arrive while disabled, and stale flags would show a
  // hover or press on return.
  _isPointerInside = false;
  _isPointerDown = false;
  _shown = false;
  SelectionState next = ComputeState();
  if (next == _state) return;
  _state = next;
  // Called directly because Evaluate shows nothing on a disabled component. This matters when only
  // the component is disabled and its object stays visible.
  DoStateTransition(_state, true);
}

void Selectable::OnSelectionChanged(bool selected) {
  _hasSelection = selected;
  Evaluate();
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
  if (!sceneObject().activeInHierarchy()) return;
  if (_transition == Transition::ColorTint) {
    Graphic* g = targetGraphic();
    if (!g) return;
    Color tint = _colors.normalColor;
    switch (state) {
      case SelectionState::Normal: tint = _colors.normalColor; break;
      case SelectionState::Highlighted: tint = _colors.highlightedColor; break;
      case SelectionState::Pressed: tint = _colors.pressedColor; break;
      case SelectionState::Selected: tint = _colors.selectedColor; break;
      case SelectionState::Disabled: tint = _colors.disabledColor; break;
    }
    g->CrossFadeColor(tint * _colors.colorMultiplier);
  } else if (_transition == Transition::SpriteSwap) {
    Image* img = image();
    if (!img) return;
    // Stays null for Normal and for a state without a sprite, which clears the override.
    std::shared_ptr<Sprite> sprite;
    switch (state) {
      case SelectionState::Normal: break;
      case SelectionState::Highlighted: sprite = _spriteState.highlightedSprite; break;
      case SelectionState::Pressed: sprite = _spriteState.pressedSprite; break;
      case SelectionState::Selected: sprite = _spriteState.selectedSprite; break;
      case SelectionState::Disabled: sprite = _spriteState.disabledSprite; break;
    }
    img->SetOverrideSprite(std::move(sprite));
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  _isPointerDown = true;
  // The press is recorded even when the control cannot be used, but only a usable one takes the
  // selection. It is selected before Evaluate, so releasing falls back to Selected.
  if (IsInteractable()) Select();
  Evaluate();
}

void Selectable::OnPointerUp(PointerEventData&) {
  _isPointerDown = false;
  Evaluate();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _isPointerInside = true;
  Evaluate();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _isPointerInside = false;
  Evaluate();
}

}  // namespace Engine
