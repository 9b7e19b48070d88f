/*
 * Creates the game scene's managers, cameras and touch surface, and connects them by setting their
 * fields directly. Build works in dependency order: the follow camera and the joystick exist
 * before the vortel manager is given them, and both cameras before the game manager is. It also
 * installs two process-wide hooks, the level manager's line-up and the interrupt screen's updater.
 * Forget removes those hooks and resets the static state, so that another scene can be built in
 * the same process.
 */
#include "Content/GameScene.h"

#include <memory>
#include <string>

#include "Content/Skins/SkinCatalogue.h"
#include "Content/Vortel/VortelTemplates.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/UI.h"
#include "Shared/Service/Ump/GameInterruptScreen.h"

namespace Content {

namespace {

// Returns the camera, not its holder; callers reach the holder through sceneObject().
Engine::Camera* CreateCamera(const std::string& name, bool active) {
  Engine::SceneObject* holder = Engine::SceneObject::Create(name);
  auto* camera = holder->AddComponent<Engine::Camera>();
  holder->SetActive(active);
  return camera;
}

// The match's touch surface: a transparent full-screen image on a canvas beneath the screens, so
// a press that lands on a screen's own element reaches neither handler. One finger both starts
// the clock and steers: the event system hands a press and its drags to every handler on the
// object hit.
void CreateTouchSurface(GameScene::Parts& parts) {
  auto* canvas = Engine::RectTransform::Create("MatchTouchCanvas");
  canvas->sceneObject().AddComponent<Engine::Canvas>()->SetSortingOrder(GameScene::kTouchCanvasOrder);
  auto* scaler = canvas->sceneObject().AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  auto* surface = Engine::RectTransform::Create("FullScreenTouch", canvas);
  // Anchors at opposite corners with no extra size make the surface fill its canvas whatever the
  // screen's shape.
  surface->SetAnchorMin({0, 0});
  surface->SetAnchorMax({1, 1});
  surface->SetSizeDelta({0, 0});
  surface->sceneObject().AddComponent<Engine::Image>()->SetColor(Engine::Color{1, 1, 1, 0});
  // A square, so a drag gives the same direction along both axes.
  auto* background = Engine::RectTransform::Create("JoystickArea", surface);
  // Both anchors sit at the centre, so the size set next is the square's own size, not an addition
  // to the parent's.
  background->SetAnchorMin({0.5f, 0.5f});
  background->SetAnchorMax({0.5f, 0.5f});
  background->SetSizeDelta({GameScene::kJoystickArea, GameScene::kJoystickArea});
  parts.touchHandler = surface->sceneObject().AddComponent<FullScreenTouchHandler>();
  auto* joystick = surface->sceneObject().AddComponent<Engine::Joystick>();
  joystick->SetBackground(background);
  parts.joystick = joystick;
}

}  // namespace

GameScene::Parts GameScene::Build() {
  Parts parts;
  parts.skinManager = SkinCatalogue::CreateSkinManager();
  parts.gameManager = Game::GameManager::I();
  parts.levelManager = Game::LevelManager::I();
  Game::VortelManager* vortels = Game::VortelManager::I();
  parts.vortelManager = vortels;
  vortels->playerAssetReference = Engine::AssetReference(std::string(VortelTemplates::kPlayerKey));
  vortels->botAssetReference = Engine::AssetReference(std::string(VortelTemplates::kBotKey));
  auto* rig = Engine::SceneObject::Create("FollowCamera")->AddComponent<Engine::FollowCamera>();
  rig->SetFollowOffset(kFollowOffset);
  parts.followCamera = rig;
  vortels->followCamera = rig;
  // Has to run before the next line, because it is what fills `parts.joystick`.
  CreateTouchSurface(parts);
  vortels->joystick = parts.joystick;
  // The hook outlives this function, so it keeps its own copy of the reference, not `parts`, and
  // asks it for the manager on each call.
  Game::LevelManager::SetLineUp([ref = parts.vortelManager]() -> Game::IVortelLineUp* { return ref.Get(); });
  parts.timersManager = Game::TimersManager::I();
  parts.boosterManager = Game::BoosterManager::I();
  // The main camera starts inactive and the diorama camera active; the game manager receives both
  // below.
  Engine::Camera* mainCamera = CreateCamera("MainCamera", false);
  mainCamera->sceneObject().SetTag(std::string(Engine::Camera::kMainCameraTag));
  parts.mainCamera = mainCamera;
  // Sits on the same object as the follow camera it controls.
  parts.cameraManager = rig->sceneObject().AddComponent<Game::CameraManager>();
  parts.cameraManager->virtualCamera = rig;
  auto* collider = mainCamera->sceneObject().AddComponent<Game::CameraCollider>();
  // A layer mask, not a layer number: the shift sets the one bit of that layer, as layer 3 would
  // give 8.
  collider->fallingObjectLayer = 1 << GameScene::kPropLayer;
  collider->transparentMaterial = std::make_shared<Engine::Material>("SeeThrough", "Transparent");
  collider->transparentMaterial->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, kSeeThroughAlpha});
  parts.cameraCollider = collider;
  parts.dioramaCamera = CreateCamera("DioramaCamera", true);
  Engine::SceneObject* dioramaParent = Engine::SceneObject::Create("DioramaParent");
  dioramaParent->transform().SetParent(&parts.dioramaCamera->transform(), false);
  // A local position, so the diorama keeps the same offset from its camera wherever that camera
  // goes.
  dioramaParent->transform().SetLocalPosition(kDioramaPlace);
  auto* diorama = parts.dioramaCamera->sceneObject().AddComponent<Game::DioramaPopupCamera>();
  diorama->_camera = parts.dioramaCamera;
  diorama->_parent = &dioramaParent->transform();
  parts.dioramaPopupCamera = diorama;
  parts.gameManager->mainCamera = parts.mainCamera;
  parts.gameManager->dioramaCamera = parts.dioramaCamera;
  // Looks the game manager up on each call instead of capturing a pointer to it.
  Shared::Service::Ump::GameInterruptScreen::SetUpdater(
      [](const std::string& screen) { Game::GameManager::I()->UpdateGameInterruptScreen(screen); });
  return parts;
}

// AppRun calls this after the runtime is destroyed, so it goes through static functions only and
// touches no scene object itself. Passing an empty function to the two setters drops the lambdas
// that Build installed.
void GameScene::Forget() {
  Shared::Service::Ump::GameInterruptScreen::SetUpdater({});
  Game::LevelManager::SetLineUp({});
  Game::TimersManager::ResetLevelTimer();
  Game::GameManager::ResetStatics();
  // The see-through arrays hold this scene's material.
  Game::CameraCollider::ResetTransparentCache();
}

}  // namespace Content
