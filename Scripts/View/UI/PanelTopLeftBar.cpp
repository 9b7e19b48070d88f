/*
 * Writes the saved coin balance to a label, on enable and on each coin change, reading it afresh
 * from the save data.
 */
#include "Scripts/View/UI/PanelTopLeftBar.h"

#include <string>

#include "Scripts/View/SaveGame/CommonSaveData.h"

namespace Game {

void PanelTopLeftBar::OnEnable() {
  _coinChanged = CommonSaveData::OnCoinChanged().Scoped([this] { OnCoinChanged(); });
  // The event tells only of later changes.
  OnCoinChanged();
}

void PanelTopLeftBar::OnDisable() { _coinChanged.Reset(); }

void PanelTopLeftBar::OnCoinChanged() {
  if (Engine::Text* text = coinText.Get()) text->SetText(std::to_string(CommonSaveData::I()->coin()));
}

}  // namespace Game
