/*
 * Fills one prize cell from its row of data, the icon first and then the amount; a reference the
 * template left unset is skipped.
 */
#include "Scripts/View/UI/HalfTime/SpinItemCellView.h"

#include <string>

namespace Game {

void SpinItemCellView::SetData(const SpinItemData& data) {
  if (Engine::Image* icon = iconImage.Get()) {
    icon->SetSprite(data.iconSprite);
    // Comes after the sprite, as the native size is that of the sprite now set.
    icon->SetNativeSize();
  }
  Engine::Text* text = amountText.Get();
  if (!text) return;
  if (data.rewardType == ERewardType::COIN) {
    text->SetText("x" + std::to_string(data.amount));
  } else if (data.rewardType == ERewardType::POWER_UP) {
    if (data.powerUpType == EPowerUpType::MORE_TIME)
      text->SetText(std::to_string(data.amount) + "s");
    else if (data.powerUpType == EPowerUpType::BIGGER)
      text->SetText("");
  }
}

}  // namespace Game
