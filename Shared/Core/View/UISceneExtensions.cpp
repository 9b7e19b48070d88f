/*
 * Finds the UI scene host afresh on every call; nothing is cached here between calls.
 */
#include "Shared/Core/View/UISceneExtensions.h"

#include "Platform/Engine/Scene.h"

namespace Shared::Core::View {

UIScene* UISceneExtensions::Scene() {
  if (UIScene* instance = UIScene::Instance()) return instance;
  return Engine::Scene::FindFirstObjectOfType<UIScene>();
}

}  // namespace Shared::Core::View
