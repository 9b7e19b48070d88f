// Tells a short press from a long one: a release before the hold duration raises OnClicked, a
// press held past it raises OnHoldClicked at once (and nothing on release); never both.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/PointerEventData.h"

class HoldClickableButton : public Engine::Behaviour,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler {
  ENGINE_COMPONENT("HoldClickableButton")

 public:
  Engine::Event<>& OnClicked() { return _onClicked; }
  Engine::Event<>& OnHoldClicked() { return _onHoldClicked; }

  // Seconds of game time; set by the template.
  float holdDuration() const { return _holdDuration; }
  void SetHoldDuration(float seconds) { _holdDuration = seconds; }
  bool isHoldingButton() const { return _isHoldingButton; }

  void Click();
  // Stops holding, then raises OnHoldClicked.
  void HoldClick();
  // Sets the holding flag; a press restarts the hold time.
  void ToggleHoldingButton(bool isPointerDown);
  // While holding: on release raises OnClicked (the flag stays); otherwise counts the frame's
  // game time and holds-clicks once past the duration.
  void ManageButtonInteraction(bool isPointerUp);

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 protected:
  void Update() override { ManageButtonInteraction(false); }

 private:
  float _holdDuration = 0.0f;
  bool _isHoldingButton = false;
  float _elapsedTime = 0.0f;
  Engine::Event<> _onClicked;
  Engine::Event<> _onHoldClicked;
};
