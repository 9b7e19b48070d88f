// The popup that sells one more booster of a kind, for coins or a rewarded ad. Shown by its view
// id "UI/BoosterBuyPopup" with the kind (as its number) and a second parameter it ignores.
#pragma once

#include "Platform/Engine/Event.h"
#include "Scripts/View/SaveGame/EPowerUpType.h"

namespace Game {

class BoosterBuyPopup {
 public:
  static constexpr const char* kViewId = "UI/BoosterBuyPopup";

  // With the kind whose stock just grew by one.
  static Engine::Event<EPowerUpType>& OnBoosterBought();
};

}  // namespace Game
