#include "Scripts/View/Collectables/Stage.h"

#include <vector>

#include "Platform/Engine/Log.h"

namespace Game {

void Stage::SetIsActive(bool value) {
  active = value;
  Apply();
}

void Stage::Start() { SetIsActive(firstStage); }

void Stage::Apply() {
  if (!objectPrefab) {
    Engine::Log::Warning("[Stage] objectPrefab is null!");
    return;
  }
  // A copy: a child's activation callbacks may add or move children.
  const std::vector<Engine::Transform*> children = transform().children();
  for (Engine::Transform* child : children) child->sceneObject().SetActive(active);
}

}  // namespace Game
