// A control that runs its click listeners when tapped (pressed and released over it) while it is
// active and interactable.
#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT("Engine.Button")

 public:
  Event<>& onClick() { return _onClick; }
  // As a tap would: the listeners run when the button is active, enabled and interactable.
  void Click();

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  Event<> _onClick;
};

}  // namespace Engine
