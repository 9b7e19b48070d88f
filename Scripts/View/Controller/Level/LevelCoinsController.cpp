/*
 * Each Refresh replaces the list with the result of a new tag search.
 */
#include "Scripts/View/Controller/Level/LevelCoinsController.h"

#include "Platform/Engine/Scene.h"

namespace Game {

void LevelCoinsController::Refresh() {
  _coins.clear();
  for (Engine::SceneObject* coin : Engine::Scene::FindGameObjectsWithTag(kCoinTag)) _coins.emplace_back(coin);
}

}  // namespace Game
