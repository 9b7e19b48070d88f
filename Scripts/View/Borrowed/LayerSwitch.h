// A trigger that moves what enters it to one layer and what leaves it to another, by layer name.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"

namespace Game::Borrowed {

class LayerSwitch : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Borrowed.LayerSwitch")

 public:
  std::string BeginLayer;
  std::string EndLayer;

 protected:
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Game::Borrowed
