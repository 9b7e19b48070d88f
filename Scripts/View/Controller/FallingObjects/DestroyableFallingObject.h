// A prop disposed of only while its object is active; it reports nothing else.
#pragma once

#include "Scripts/View/Controller/FallingObjects/FallingObjectBehaviour.h"

namespace Game {

class DestroyableFallingObject : public FallingObjectBehaviour {
  ENGINE_COMPONENT("Game.DestroyableFallingObject")

 public:
  void DisableObject() override;
  void ForceDisableObject() override;
  void HandleOnDisableCompleted() override {}
};

}  // namespace Game
