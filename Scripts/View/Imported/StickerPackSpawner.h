// A sticker pack spawner of an older build: it keeps its template and spawns nothing.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Game {

class StickerPackSpawner : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.StickerPackSpawner")

 public:
  Engine::Ref<Engine::SceneObject> stickerPackPrefab;

 protected:
  void Start() override {}
};

}  // namespace Game
