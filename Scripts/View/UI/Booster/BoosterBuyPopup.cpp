#include "Scripts/View/UI/Booster/BoosterBuyPopup.h"

namespace Game {

Engine::Event<EPowerUpType>& BoosterBuyPopup::OnBoosterBought() {
  static Engine::Event<EPowerUpType> event;
  return event;
}

}  // namespace Game
