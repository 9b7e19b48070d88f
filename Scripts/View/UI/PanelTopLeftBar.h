// The coin counter of the top bar: while enabled it shows the player's coins and follows every
// change; a change while it is disabled shows at the next enable.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Text.h"

namespace Game {

class PanelTopLeftBar : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.PanelTopLeftBar")

 public:
  // Set by the template.
  Engine::Ref<Engine::Text> coinText;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCoinChanged();

  Engine::Event<>::Subscription _coinChanged;
};

}  // namespace Game
