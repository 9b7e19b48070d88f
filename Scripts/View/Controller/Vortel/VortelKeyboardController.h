// A bare keyboard steering over the raw "Horizontal" and "Vertical" axes: it moves the vortel at
// a fixed rate, whatever the match and canMove say.
#pragma once

#include "Scripts/View/Controller/Vortel/VortelController.h"

namespace Game {

class VortelKeyboardController : public VortelController {
  ENGINE_COMPONENT("Game.VortelKeyboardController")

 public:
  // Nothing reads it.
  int _wallLayer = 0;

 protected:
  void Update() override;
};

}  // namespace Game
