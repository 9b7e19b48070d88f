// A scroll view: dragging moves the content rect within the viewport, horizontally and/or
// vertically. Movement past the edges is free, clamped, or elastic (pulled back after the drag);
// with inertia the content glides on after the finger lifts, slowing down. Advances in LateUpdate
// on unscaled time, and tells its listeners the normalised position when it moves.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/PointerEventData.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  ENGINE_COMPONENT("Engine.ScrollRect")

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  // The scroll rect's own rect transform unless set.
  RectTransform& viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  bool horizontal() const { return _horizontal; }
  void SetHorizontal(bool on) { _horizontal = on; }
  bool vertical() const { return _vertical; }
  void SetVertical(bool on) { _vertical = on; }
  MovementType movementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  // Seconds the elastic pull-back takes, roughly.
  float elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  bool inertia() const { return _inertia; }
  void SetInertia(bool on) { _inertia = on; }
  // The share of the speed kept after one second.
  float decelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = Mathf::Clamp01(rate); }

  // Canvas units per second, along the content's movement.
  Vector2 velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = Vector2::zero(); }
  bool dragging() const { return _dragging; }

  // 0..1 per axis: 0 with the content's left (bottom) edge at the viewport's, 1 with its right
  // (top) edge at the viewport's.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetAxisNormalizedPosition(0, value); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetAxisNormalizedPosition(1, value); }

  Event<Vector2>& onValueChanged() { return _onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  // The viewport's rectangle and the content's bounds, in the viewport's space; content smaller
  // than the view is padded to its size around the content's pivot.
  Box ViewBounds() const;
  Box ContentBounds() const;
  // How far the content, moved by `delta`, would have to move back to lie within the edges.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetAxisNormalizedPosition(int axis, float value);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;

  Vector2 _velocity;
  bool _dragging = false;
  Vector2 _pointerStartLocal;
  Vector2 _contentStartPosition;
  Vector2 _previousPosition;
  bool _hasPrevious = false;
  Event<Vector2> _onValueChanged;
};

}  // namespace Engine
