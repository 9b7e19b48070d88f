// One cell of the age gate's year list: the year's text, a background shown for the selected
// year, and a button whose tap reaches OnClickedAction. The list calls RefreshCellView when it
// refreshes the cell, which hands the cell to OnRefreshAction.
#pragma once

#include <functional>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Scroller.h"
#include "Platform/Engine/UI/Text.h"

namespace Shared::View::ParentControl {

class YearItem : public Engine::ScrollerCellView {
  ENGINE_COMPONENT("Shared.View.ParentControl.YearItem")

 public:
  // Editor-set.
  Engine::Ref<Engine::SceneObject> background;
  Engine::Ref<Engine::Text> yearText;
  Engine::Ref<Engine::Button> button;

  std::function<void(YearItem&)> OnClickedAction;
  std::function<void(YearItem&)> OnRefreshAction;

  int Year() const { return _year; }
  // Also writes the year's decimal text.
  void SetYear(int year);
  void SetYearTextColor(Engine::Color color);
  void SetIsBackgroundActive(bool active);
  void RefreshCellView();

  void Awake() override;

 private:
  int _year = 0;
};

}  // namespace Shared::View::ParentControl
