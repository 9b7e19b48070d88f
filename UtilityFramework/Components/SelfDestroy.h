// Removes its object a while (game time) after each activation, and at once whenever the object
// is deactivated: destroys it, releases it through the addressable-asset loader when it was made
// there, or, with `destroy` cleared, only deactivates it so that it can be used again.
#pragma once

#include "Platform/Engine/Behaviour.h"

class SelfDestroy : public Engine::Behaviour {
  ENGINE_COMPONENT("SelfDestroy")

 public:
  // Set in the editor.
  float delay = 2.0f;
  bool destroy = true;
  bool isAddressable = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Remove();
};
