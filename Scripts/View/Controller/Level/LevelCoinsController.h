// Gathers a level's coins: the active objects tagged "Coin".
#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Controller/Level/LevelShuffle.h"

namespace Game {

class LevelCoinsController : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.LevelCoinsController")

 public:
  static constexpr std::string_view kCoinTag = "Coin";

  // Set in the editor; nothing acts on it.
  float m_ActiveCoinsPercentage = 0.45f;

  void Refresh();
  const std::vector<Engine::Ref<Engine::SceneObject>>& coins() const { return _coins; }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    LevelShuffle::Shuffle(list);
  }

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> _coins;
};

}  // namespace Game
