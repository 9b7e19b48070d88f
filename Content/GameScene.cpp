#include "Content/GameScene.h"

#include <string>

#include "Content/Skins/SkinCatalogue.h"
#include "Platform/Engine/SceneObject.h"
#include "Shared/Service/Ump/GameInterruptScreen.h"

namespace Content {

namespace {

Engine::Camera* CreateCamera(const std::string& name, bool active) {
  Engine::SceneObject* holder = Engine::SceneObject::Create(name);
  auto* camera = holder->AddComponent<Engine::Camera>();
  holder->SetActive(active);
  return camera;
}

}  // namespace

GameScene::Parts GameScene::Build() {
  Parts parts;
  parts.skinManager = SkinCatalogue::CreateSkinManager();
  parts.gameManager = Game::GameManager::I();
  parts.levelManager = Game::LevelManager::I();
  parts.timersManager = Game::TimersManager::I();
  parts.boosterManager = Game::BoosterManager::I();
  Engine::Camera* mainCamera = CreateCamera("MainCamera", false);
  mainCamera->sceneObject().SetTag(std::string(Engine::Camera::kMainCameraTag));
  parts.mainCamera = mainCamera;
  parts.dioramaCamera = CreateCamera("DioramaCamera", true);
  parts.gameManager->mainCamera = parts.mainCamera;
  parts.gameManager->dioramaCamera = parts.dioramaCamera;
  Shared::Service::Ump::GameInterruptScreen::SetUpdater(
      [](const std::string& screen) { Game::GameManager::I()->UpdateGameInterruptScreen(screen); });
  return parts;
}

void GameScene::Forget() {
  Shared::Service::Ump::GameInterruptScreen::SetUpdater({});
  Game::LevelManager::SetLineUp({});
  Game::TimersManager::ResetLevelTimer();
  Game::GameManager::ResetStatics();
}

}  // namespace Content
