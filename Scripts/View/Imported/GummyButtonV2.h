// A press-and-release button effect from an older build, carried without its effect: every
// handler does nothing.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/UI/PointerEventData.h"

namespace Game {

class GummyButtonV2 : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
  ENGINE_COMPONENT("Game.GummyButtonV2")

 public:
  static constexpr float ShrinkAnimDuration = 0.07f;
  static constexpr float ReturnAnimDuration = 0.15f;

  Engine::Ref<Engine::Transform> targetTransform;

  Engine::Transform* TargetTransform() const { return nullptr; }
  void OnPointerDown(Engine::PointerEventData& /*eventData*/) override {}
  void OnPointerUp(Engine::PointerEventData& /*eventData*/) override {}
  void ClearTween() {}
  void ShrinkSize() {}
  void ReturnSize() {}
};

}  // namespace Game
