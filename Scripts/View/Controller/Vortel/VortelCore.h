// The core trigger of a vortel: a smaller rival whose centre comes within the vortel's radius is
// eaten.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Physics/Collider.h"

namespace Game {

class Vortel;

class VortelCore : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.VortelCore")

 public:
  Vortel* vortel() const { return _vortel.Get(); }

 protected:
  void Awake() override;
  void OnTriggerStay(Engine::Collider& other) override;

 private:
  Engine::Ref<Vortel> _vortel;
};

}  // namespace Game
