/*
 * Builds and shuffles a new list aside, then moves it over the previous one.
 */
#include "Scripts/View/Controller/Level/LevelGemsController.h"

namespace Game {

void LevelGemsController::Refresh() {
  std::vector<Engine::Ref<Engine::SceneObject>> gems;
  for (Engine::Transform* child : transform().children()) gems.emplace_back(&child->sceneObject());
  Shuffle(gems);
  _gems = std::move(gems);
}

}  // namespace Game
