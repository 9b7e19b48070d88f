// The register of automatic level-of-detail components of an older build; it lists them and
// changes nothing on them.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"

namespace Game {

// An object whose detail the manager would lower with distance; it carries nothing.
class AutomaticLOD : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.AutomaticLOD")
};

class AutomaticLODManager : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.AutomaticLODManager")

 public:
  // The manager that woke last.
  static AutomaticLODManager* Instance() { return Slot().Get(); }

  std::vector<Engine::Ref<AutomaticLOD>> lodList;

  // Lists a component once; none is ignored.
  void RegisterLOD(AutomaticLOD* lod);

 protected:
  void Awake() override { Slot() = this; }

 private:
  static Engine::Ref<AutomaticLODManager>& Slot() {
    static Engine::Ref<AutomaticLODManager> instance;
    return instance;
  }
};

}  // namespace Game
