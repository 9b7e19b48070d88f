// Enlarges its button while it is held and the pointer is over it; back to the scale it was made
// with on release, when the pointer leaves, and when the object is disabled.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/Vector.h"

class HoldToScaleButton : public Engine::Behaviour,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IPointerEnterHandler,
                          public Engine::IPointerExitHandler {
  ENGINE_COMPONENT("HoldToScaleButton")

 public:
  // Set by the template.
  Engine::Vector3 scaleValue() const { return _scaleValue; }
  void SetScaleValue(Engine::Vector3 scale) { _scaleValue = scale; }
  // Set by the template; the own transform when it sets none. Nothing reads it.
  Engine::Transform* scaleTarget() const { return _scaleTarget.Get(); }
  void SetScaleTarget(Engine::Transform* target) { _scaleTarget = target; }
  bool onHold() const { return _onHold; }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Release();

  Engine::Vector3 _scaleValue{1.2f, 1.2f, 1.2f};
  Engine::Ref<Engine::Transform> _scaleTarget;
  Engine::Vector3 _baseScale = Engine::Vector3::one();
  bool _onHold = false;
  Engine::Button* _button = nullptr;
};
