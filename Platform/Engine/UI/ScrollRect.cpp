/*
 * Scrolls content behind a viewport by changing the content's anchored position. Bounds are
 * compared in the viewport's local space, and CalculateOffset gives the correction that brings an
 * overshooting edge back. Drag events place the content directly; LateUpdate then estimates a
 * velocity from that movement, and after release uses it for inertia or the elastic return.
 * LateUpdate also reports position changes, whether they came from a drag, inertia or a setter.
 */
#include "Platform/Engine/UI/ScrollRect.h"

#include <cmath>

#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"

namespace Engine {

namespace {

constexpr float kEdgeTolerance = 0.001f;

// How far the content follows a drag past an edge: less and less the further it goes, never
// more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
  if (!(viewSize > 0.0f)) return 0.0f;
  // In a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

RectTransform& ScrollRect::viewport() const {
  if (RectTransform* v = _viewport.Get()) return *v;
  return RectTransform::Of(sceneObject());
}

ScrollRect::Box ScrollRect::ViewBounds() const {
  Rect r = viewport().rect();
  return {r.min(), r.max()};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
  RectTransform* content = _content.Get();
  if (!content) return {};
  const RectTransform& view = viewport();
  // Inverted infinite bounds let the first corner set both ends. Taking all four corners keeps the
  // box right for rotated content.
  Box box{{Mathf::Infinity, Mathf::Infinity}, {Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
  for (Vector3 corner : content->GetWorldCorners()) {
    Vector2 p = view.InverseTransformPoint(corner);
    box.min = Vector2::Min(box.min, p);
    box.max = Vector2::Max(box.max, p);
  }
  // Content smaller than the view counts as the view's size, placed around the content's pivot.
  Vector2 viewSize = ViewBounds().size();
  Vector2 pivot = content->pivot();
  for (int a = 0; a < 2; ++a) {
    float size = box.max[a] - box.min[a];
    if (size >= viewSize[a]) continue;
    // With pivot 1, content spanning 0..60 in a view of 100 becomes -40..60: the pivot edge stays
    // and the padding goes to the other side.
    float pivotAt = box.min[a] + pivot[a] * size;
    box.min[a] = pivotAt - pivot[a] * viewSize[a];
    box.max[a] = box.min[a] + viewSize[a];
  }
  return box;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (_movementType == MovementType::Unrestricted || !_content) return offset;
  Box content = ContentBounds(), view = ViewBounds();
  for (int a = 0; a < 2; ++a) {
    if (!(a == 0 ? _horizontal : _vertical)) continue;
    // With a view of 0..100, a content minimum of 10 gives -10, the move that closes the gap.
    // Content bounds are at least as large as the view, so a gap can open at one end of an axis
    // but not at both.
    float toMin = view.min[a] - (content.min[a] + delta[a]);
    float toMax = view.max[a] - (content.max[a] + delta[a]);
    if (toMin < -kEdgeTolerance)
      offset[a] = toMin;
    else if (toMax > kEdgeTolerance)
      offset[a] = toMax;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  Vector2 current = content->anchoredPosition();
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position.x != current.x || position.y != current.y) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
  Vector2 out;
  if (!_content) return out;
  Box content = ContentBounds(), view = ViewBounds();
  for (int a = 0; a < 2; ++a) {
    float hidden = content.size()[a] - view.size()[a];
    // With nothing to scroll the division would be meaningless, so the result is one of the two
    // ends.
    if (Mathf::Approximately(hidden, 0.0f) || hidden < 0.0f)
      out[a] = view.min[a] > content.min[a] ? 1.0f : 0.0f;
    else
      out[a] = (view.min[a] - content.min[a]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetAxisNormalizedPosition(0, position.x);
  SetAxisNormalizedPosition(1, position.y);
}

// Inverts the reading above: the content's minimum belongs at the view's minimum less the value's
// share of the hidden length. Neither the axis switches nor the movement type is consulted, so
// values outside 0..1 put the content past its edge.
void ScrollRect::SetAxisNormalizedPosition(int axis, float value) {
  RectTransform* content = _content.Get();
  if (!content || std::isnan(value)) return;
  Box bounds = ContentBounds(), view = ViewBounds();
  float hidden = bounds.size()[axis] - view.size()[axis];
  float shift = view.min[axis] - value * hidden - bounds.min[axis];
  Vector2 position = content->anchoredPosition();
  position[axis] += shift;
  if (std::fabs(shift) > 0.01f) content->SetAnchoredPosition(position);
  // Otherwise leftover inertia would carry the content away from the requested position.
  _velocity[axis] = 0.0f;
}

// A press stops gliding content at once, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = Vector2::zero(); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* content = _content.Get();
  if (!content || !isActiveAndEnabled()) return;
  // From the press, so that the content keeps up with the finger over the drag threshold too.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.pressPosition,
                                                           eventData.pressEventCamera(), _pointerStartLocal);
  _contentStartPosition = content->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* content = _content.Get();
  if (!_dragging || !content || !isActiveAndEnabled()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position,
                                                                eventData.pressEventCamera(), local))
    return;
  // Measured from the start of the drag, not from the previous event, so edge corrections do not
  // accumulate and the content meets the finger again on the way back.
  Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // The offset first puts the content exactly on the edge; the elastic case then gives back a
  // damped part. In a view of 100, an offset of -40 leaves the content about 18 past the edge.
  position += offset;
  if (_movementType == MovementType::Elastic) {
    Vector2 viewSize = ViewBounds().size();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], viewSize[a]);
  }
  SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can carry the movement on.
void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = Vector2::zero();
}

void ScrollRect::LateUpdate() {
  RectTransform* content = _content.Get();
  if (!content) return;
  // Unscaled time keeps scrolling alive while the game's time scale is zero.
  const float dt = Time::unscaledDeltaTime();
  if (dt > 0.0f) {
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!_dragging && (offset != Vector2::zero() || _velocity != Vector2::zero())) {
      Vector2 position = content->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        if (_movementType == MovementType::Elastic && offset[a] != 0.0f) {
          // Spring back to the edge.
          float speed = _velocity[a];
          // The speed is passed by reference and updated, so the spring starts from the velocity
          // of the release and continues smoothly across frames.
          position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, _elasticity, Mathf::Infinity, dt);
          _velocity[a] = std::fabs(speed) < 1.0f ? 0.0f : speed;
        } else if (_inertia) {
          // Raising the rate to the elapsed time makes the decay independent of frame rate: a rate
          // of 0.25 halves the velocity in 0.5 seconds, in one step or many.
          _velocity[a] *= std::pow(_decelerationRate, dt);
          // The decay alone would never reach zero, so slow movement is cut off here.
          if (std::fabs(_velocity[a]) < 1.0f) _velocity[a] = 0.0f;
          position[a] += _velocity[a] * dt;
        } else {
          _velocity[a] = 0.0f;
        }
      }
      // The step above may have crossed an edge, so the correction is computed again for the new
      // position.
      if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && _hasPrevious) {
      Vector2 follow = (content->anchoredPosition() - _previousPosition) / dt;
      // Blending evens out jumps between frames: at 0.02 seconds the velocity moves 20% of the way
      // to the latest measurement.
      _velocity = Vector2::Lerp(_velocity, follow, dt * 10.0f);
    }
  }
  Vector2 current = content->anchoredPosition();
  // The first pass always reports, as there is nothing to compare with. Later ones need a changed
  // anchored position; resizing the content alone does not count.
  if (_hasPrevious && current.x == _previousPosition.x && current.y == _previousPosition.y) return;
  _previousPosition = current;
  _hasPrevious = true;
  _onValueChanged.Invoke(normalizedPosition());
}

}  // namespace Engine
