// A control for a value in a range, set by code or by pressing and dragging along it. The fill
// rect stretches from the start to the value and the handle rect sits at the value (both through
// their anchors, in their parent's rectangle).
#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  ENGINE_COMPONENT("Engine.Slider")

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return _minValue; }
  void SetMinValue(float value);
  float maxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  // Values are rounded to whole numbers.
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  // Clamped to the range (and rounded); the listeners hear changes.
  float value() const { return _value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0..1 over the range.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);
  Direction direction() const { return _direction; }
  void SetDirection(Direction direction);
  RectTransform* fillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return _handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);
  Event<float>& onValueChanged() { return _onValueChanged; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  // The value follows the finger from the press, without waiting for the drag threshold.
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
  int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
  Direction _direction = Direction::LeftToRight;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  Event<float> _onValueChanged;
};

}  // namespace Engine
