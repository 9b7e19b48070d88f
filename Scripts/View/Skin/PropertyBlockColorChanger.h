// Tints its object's renderer through the renderer's property block, so the shared material stays
// untouched and the block's other values are kept.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"

namespace Game {

class PropertyBlockColorChanger : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.PropertyBlockColorChanger")

 public:
  Engine::Color color = Engine::Color::white();

  // Sets "_Color" in the block; nothing without a renderer.
  void SetColor(Engine::Color value);

 protected:
  void Start() override { SetColor(color); }
};

}  // namespace Game
