// Gathers a level's gems: its direct children, in a shuffled order.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Controller/Level/LevelShuffle.h"

namespace Game {

class LevelGemsController : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.LevelGemsController")

 public:
  void Refresh();
  const std::vector<Engine::Ref<Engine::SceneObject>>& gems() const { return _gems; }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    LevelShuffle::Shuffle(list);
  }

 protected:
  void Awake() override {}

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> _gems;
};

}  // namespace Game
