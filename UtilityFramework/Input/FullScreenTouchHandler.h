// A full-screen UI surface that turns pointer presses, releases and drags into static events, in
// canvas units (screen pixels / pixelsPerUnit). The in-match screen listens for a press to start
// play.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/Vector.h"

class FullScreenTouchHandler : public Engine::Behaviour,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler {
  ENGINE_COMPONENT("FullScreenTouchHandler")

 public:
  static Engine::Event<Engine::Vector2>& OnTouchDown();
  static Engine::Event<Engine::Vector2>& OnTouchUp();
  static Engine::Event<Engine::Vector2>& OnTouchBeginDrag();
  // The position and the movement since the previous drag callback.
  static Engine::Event<Engine::Vector2, Engine::Vector2>& OnTouchDrag();
  static Engine::Event<Engine::Vector2>& OnTouchEndDrag();

  // Screen pixels per canvas unit: the screen's height over the rectangle's.
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  Engine::Vector2 ToUnitSpace(Engine::Vector2 pixels) const { return pixels / _pixelsPerUnit; }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  float _pixelsPerUnit = 1.0f;
};
