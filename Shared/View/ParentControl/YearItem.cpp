/*
 * Writes the year, text colour and background state into the cell's widgets, skipping a widget
 * whose reference is empty, and passes refreshes and taps to the two callbacks.
 */
#include "Shared/View/ParentControl/YearItem.h"

#include <string>

namespace Shared::View::ParentControl {

void YearItem::SetYear(int year) {
  // The number is kept even without a text, so Year() stays right.
  _year = year;
  if (Engine::Text* text = yearText.Get()) text->SetText(std::to_string(year));
}

void YearItem::SetYearTextColor(Engine::Color color) {
  if (Engine::Text* text = yearText.Get()) text->SetColor(color);
}

void YearItem::SetIsBackgroundActive(bool active) {
  if (Engine::SceneObject* b = background.Get()) b->SetActive(active);
}

void YearItem::RefreshCellView() {
  if (OnRefreshAction) OnRefreshAction(*this);
}

void YearItem::Awake() {
  if (Engine::Button* b = button.Get())
    b->onClick().Subscribe([this] {
      // The callback is read at each tap, so it can be set or replaced after Awake.
      if (OnClickedAction) OnClickedAction(*this);
    });
}

}  // namespace Shared::View::ParentControl
