/*
 * Computes the normalized scroll position that centres a point, and the Focus functions assign it
 * to the view. The overload for an item converts the item's centre to a point in the content and
 * passes it to the overload for a point, which does the arithmetic.
 */
#include "UtilityFramework/Extensions/ScrollViewExtension.h"

#include "Platform/Engine/Log.h"

using Engine::RectTransform;
using Engine::ScrollRect;
using Engine::Vector2;

Vector2 ScrollViewExtension::CalculateFocusedScrollPosition(const ScrollRect& scrollView, Vector2 focusPoint) {
  Vector2 position = scrollView.normalizedPosition();
  const RectTransform* content = scrollView.content();
  const auto* viewport = content ? dynamic_cast<const RectTransform*>(content->parent()) : nullptr;
  if (!viewport) {
    Engine::Log::Error("ScrollViewExtension.CalculateFocusedScrollPosition: the content's parent is no RectTransform");
    return position;
  }
  const Vector2 size = content->rect().size();
  const Vector2 view = viewport->rect().size();
  const Engine::Vector3 scale = content->localScale();
  // With content 1000 wide at scale 1, a view of 200 and a focus at 300, this is (300 - 100) /
  // (1000 - 200) = 0.25. The strict comparison keeps the divisor above zero, and the clamp stops
  // at the content's edges.
  if (scrollView.horizontal() && view.x < size.x * scale.x)
    position.x = Engine::Mathf::Clamp01((scale.x * focusPoint.x - view.x * 0.5f) / (size.x * scale.x - view.x));
  if (scrollView.vertical() && view.y < size.y * scale.y)
    position.y = Engine::Mathf::Clamp01((scale.y * focusPoint.y - view.y * 0.5f) / (size.y * scale.y - view.y));
  return position;
}

Vector2 ScrollViewExtension::CalculateFocusedScrollPosition(const ScrollRect& scrollView, const RectTransform& item) {
  const RectTransform* content = scrollView.content();
  if (!content) return CalculateFocusedScrollPosition(scrollView, Vector2::zero());
  const Engine::Vector3 world = item.TransformPoint(Engine::Vector3(item.rect().center()));
  Vector2 point = content->InverseTransformPoint(world);
  // The inverse transform measures from the content's pivot, so this shifts the origin to the
  // lower-left corner: with width 1000 and pivot 0.5, x = -200 becomes 300.
  point += Vector2::Scale(content->rect().size(), content->pivot());
  return CalculateFocusedScrollPosition(scrollView, point);
}

void ScrollViewExtension::FocusAtPoint(ScrollRect& scrollView, Vector2 focusPoint) {
  scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewExtension::FocusOnItem(ScrollRect& scrollView, const RectTransform& item) {
  scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}
