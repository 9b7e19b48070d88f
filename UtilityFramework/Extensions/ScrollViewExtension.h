// Scrolling a scroll view so that a point or an item of its content is centred in the viewport
// (the content's parent), at once. An axis that cannot scroll keeps its position.
#pragma once

#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"

class ScrollViewExtension {
 public:
  // focusPoint is in the content's space from its lower-left corner. Without content, or with a
  // content whose parent is no UI rectangle, the current position (and an error in the log).
  static Engine::Vector2 CalculateFocusedScrollPosition(const Engine::ScrollRect& scrollView,
                                                        Engine::Vector2 focusPoint);
  // For the centre of the item's rect.
  static Engine::Vector2 CalculateFocusedScrollPosition(const Engine::ScrollRect& scrollView,
                                                        const Engine::RectTransform& item);
  static void FocusAtPoint(Engine::ScrollRect& scrollView, Engine::Vector2 focusPoint);
  static void FocusOnItem(Engine::ScrollRect& scrollView, const Engine::RectTransform& item);
};
