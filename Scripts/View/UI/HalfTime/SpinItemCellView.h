// One prize cell of the half-time strip: the prize's icon at its own size and its amount.
#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Scroller.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/Config/SpinItemConfig.h"

namespace Game {

class SpinItemCellView : public Engine::ScrollerCellView {
  ENGINE_COMPONENT("Game.SpinItemCellView")

 public:
  // Set by the template.
  Engine::Ref<Engine::Image> iconImage;
  Engine::Ref<Engine::Text> amountText;

  // Coins read "x50", extra seconds "15s", the size-up has no text; other kinds of prize leave the
  // text as it was.
  void SetData(const SpinItemData& data);
};

}  // namespace Game
