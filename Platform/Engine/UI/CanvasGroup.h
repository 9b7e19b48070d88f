// Settings for a subtree of UI elements: an alpha that multiplies theirs, whether they can be
// used, and whether they take raycasts (when not, rays pass through to what lies below). The
// enabled groups on an element and its ancestors combine: alphas multiply, flags must all hold.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Engine {

class CanvasGroup : public Behaviour {
  ENGINE_COMPONENT("Engine.CanvasGroup")

 public:
  // 0..1.
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  // What the groups on the object and above it give.
  static float EffectiveAlpha(const SceneObject& object);
  static bool EffectiveInteractable(const SceneObject& object);
  static bool EffectiveBlocksRaycasts(const SceneObject& object);

 protected:
  void OnEnable() override { NotifySelectables(); }
  void OnDisable() override { NotifySelectables(); }

 private:
  // The selectables below show their disabled state as the group's flag changes.
  void NotifySelectables();

  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace Engine
