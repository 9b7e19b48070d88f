// A publisher module's keys, their spawner and spawn points, carried without their logic: every
// operation does nothing or gives none.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Vector.h"

namespace Zentor::Keys {

class Key : public Engine::Behaviour {
  ENGINE_COMPONENT("Zentor.Keys.Key")

 public:
  void Collect() {}
};

class KeySpawnPoint : public Engine::Behaviour {
  ENGINE_COMPONENT("Zentor.Keys.KeySpawnPoint")

 public:
  Engine::Vector3 GetPosition() const { return Engine::Vector3::zero(); }
};

class KeySpawner : public Engine::Behaviour {
  ENGINE_COMPONENT("Zentor.Keys.KeySpawner")

 public:
  Key* SpawnKey() { return nullptr; }
  KeySpawnPoint* GetRandomSpawnPoint() const { return nullptr; }
  void Clear() {}
};

}  // namespace Zentor::Keys
