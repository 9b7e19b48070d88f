/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle rects. Value
 * changes from code and from the pointer both end in Set, which clamps, stores, redraws and then
 * tells the listeners. A pointer position first becomes a fraction of the track, using the same
 * axis and reversal that UpdateVisuals draws with, so the handle lands under the pointer.
 */
#include "Platform/Engine/UI/Slider.h"

#include <cmath>

#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"

namespace Engine {

void Slider::SetMinValue(float value) {
  if (std::isnan(value)) return;
  _minValue = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (std::isnan(value)) return;
  _maxValue = value;
  Set(_value, true);
  // Needed even after Set, which returns early when the value itself stays put. Raising the
  // maximum from 1 to 2 at value 0.5 changes no value, yet the fraction drops from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  // The bounds may come in either order: with minimum 10 and maximum 0, a value of 12 becomes 10.
  float lo = Mathf::Min(_minValue, _maxValue), hi = Mathf::Max(_minValue, _maxValue);
  float v = Mathf::Clamp(value, lo, hi);
  return _wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return;
  float next = ClampValue(value);
  if (next == _value) return;
  // Stored and drawn before the listeners run, so they read the new state.
  _value = next;
  UpdateVisuals();
  if (notify) _onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
  // A range without width has no meaningful fraction, so it counts as the start.
  if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
  return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(_minValue, _maxValue, normalized)); }

void Slider::UpdateVisuals() {
  const int a = axis();
  const float t = normalizedValue();
  if (RectTransform* fill = _fillRect.Get()) {
    // Anchors across the slider's axis keep their values. With RightToLeft and a fraction of 0.25,
    // the fill spans 0.75 to 1 and the handle sits at 0.75.
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    lo[a] = reversed() ? 1.0f - t : 0.0f;
    hi[a] = reversed() ? 1.0f : t;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = _handleRect.Get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[a] = hi[a] = reversed() ? 1.0f - t : t;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The track is the handle's parent, else the fill's, else the slider itself.
  const RectTransform* track = &RectTransform::Of(sceneObject());
  if (RectTransform* handle = _handleRect.Get(); handle && dynamic_cast<RectTransform*>(handle->parent()))
    track = static_cast<RectTransform*>(handle->parent());
  else if (RectTransform* fill = _fillRect.Get(); fill && dynamic_cast<RectTransform*>(fill->parent()))
    track = static_cast<RectTransform*>(fill->parent());
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, eventData.pressEventCamera(),
                                                                local))
    return;
  Rect r = track->rect();
  const int a = axis();
  float size = r.size()[a];
  // Written as a negation so that a NaN size is refused too; the value then stays as it was.
  if (!(size > 0.0f)) return;
  // On a track 200 wide that starts at -100, a local 50 gives 0.75, or 0.25 once reversed.
  float t = Mathf::Clamp01((local[a] - r.position()[a]) / size);
  SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

}  // namespace Engine
