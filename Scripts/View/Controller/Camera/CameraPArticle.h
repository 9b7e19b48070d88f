// A behaviour scenes may carry on camera particles; nothing uses it.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Game {

class CameraPArticle : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.CameraPArticle")

 public:
  bool SomeCondition() const { return true; }

 protected:
  void OnEnable() override {}
};

}  // namespace Game
