// A plain cover that keeps taps off the screens below it, in front of an interstitial (other than
// the game-end one with an ad break) and for the length of a purchase. Its look is its template's.
#pragma once

#include "UtilityFramework/UI/SingtonUIView.h"

namespace Game {

class BlockMenu : public SingtonUIView<BlockMenu> {
  ENGINE_COMPONENT("Game.BlockMenu")
};

}  // namespace Game
