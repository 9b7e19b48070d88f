// The base of the UI controls a player uses (buttons, toggles, sliders): whether it can be used,
// its state as the pointer hovers, presses and selects it, and the transition that shows the
// state on its target graphic (a colour tint or a sprite swap). DoStateTransition runs whenever
// the state changes; controls with their own look override it.
#pragma once

#include <memory>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/UI/PointerEventData.h"

namespace Engine {

class Graphic;
class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
};

// Sprites shown for the states; the image's own sprite stands for Normal and for a state without one.
struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  ENGINE_COMPONENT("Engine.Selectable")

 public:
  enum class Transition { None, ColorTint, SpriteSwap };

  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Its own flag and those of the canvas groups above it.
  bool IsInteractable() const;

  Transition transition() const { return _transition; }
  void SetTransition(Transition transition);
  // The graphic on the same object unless set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  // The target graphic when it is an image (the one a sprite swap changes).
  Image* image() const;
  const ColorBlock& colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& spriteState() const { return _spriteState; }
  void SetSpriteState(const SpriteState& state);

  SelectionState currentSelectionState() const { return _state; }
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  Selectable() = default;
  void OnEnable() override;
  void OnDisable() override;
  // Shows `state` through the transition; `instant` when there is nothing to fade from (on enable).
  virtual void DoStateTransition(SelectionState state, bool instant);
  bool IsPressed() const { return _isPointerDown && _isPointerInside; }

 private:
  friend class CanvasGroup;
  friend class EventSystem;
  SelectionState ComputeState() const;
  // Runs the transition when the state differs from the one shown.
  void Evaluate(bool instant = false);
  void OnCanvasGroupChanged() { Evaluate(); }
  void OnSelectionChanged(bool selected);

  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  Ref<Graphic> _targetGraphic;
  ColorBlock _colors;
  SpriteState _spriteState;
  SelectionState _state = SelectionState::Normal;
  bool _shown = false;  // the current state has been shown since the last enable
  bool _isPointerInside = false;
  bool _isPointerDown = false;
  bool _hasSelection = false;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)
