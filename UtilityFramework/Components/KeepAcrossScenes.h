// Keeps its object alive across scene loads.
#pragma once

#include "Platform/Engine/Behaviour.h"

class KeepAcrossScenes : public Engine::Behaviour {
  ENGINE_COMPONENT("KeepAcrossScenes")

 protected:
  void Awake() override;
};
