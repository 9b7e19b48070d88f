// A trigger of an earlier design that would swallow props on its own after a while; it only
// finds its vortel.
#pragma once

#include <cstdint>
#include <map>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Vortel/VortelTrigger.h"

namespace Game {
class Vortel;
}

namespace Game::Vortels {

class AutoSwallowTrigger : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Vortels.AutoSwallowTrigger")

 public:
  VortelTrigger::EditorReferences references;

  Vortel* parentVortel() const { return _parentVortel.Get(); }

 protected:
  void Awake() override;

 private:
  // Per prop, keyed by its instance id (an order that does not change from run to run).
  std::map<std::int64_t, float> _timeouts;
  Engine::Ref<Vortel> _parentVortel;
};

}  // namespace Game::Vortels
