// Forwards pointer down and up on its object to events the template wires.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/PointerEventData.h"

// Turns the two pointer callbacks into events without arguments, raised during the callback
// itself. The pointer data is dropped, so listeners learn that a press or release happened but not
// where. The accessors return the component's own events by reference.
class ButtonEvent : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
  ENGINE_COMPONENT("ButtonEvent")

 public:
  Engine::Event<>& OnPointerDownEvent() { return _onPointerDown; }
  Engine::Event<>& OnPointerUpEvent() { return _onPointerUp; }

  void OnPointerDown(Engine::PointerEventData&) override { _onPointerDown.Invoke(); }
  void OnPointerUp(Engine::PointerEventData&) override { _onPointerUp.Invoke(); }

 private:
  Engine::Event<> _onPointerDown;
  Engine::Event<> _onPointerUp;
};
