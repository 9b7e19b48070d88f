/*
 * Builds the game scene and feeds it scripted touches to see who receives them: the match surface
 * with its joystick, or an element of a screen lying above. Input set through Script takes effect
 * with the next Step. One test follows a finger through the joystick to the player's vortel, and
 * the other shows that a button keeps a press to itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Content/GameScene.h"
#include "Content/GameTemplates.h"
#include "Content/UI/UISceneTemplate.h"
#include "Content/Vortel/VortelTemplates.h"
#include "ContentFixture.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/UI.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkin2025Repository.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Controller/Vortel/VortelJoystickController.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/View/UIScene.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

namespace {

using Engine::Vector2;

class GameSceneTest : public TestSupport::ContentTest {
 protected:
  // Managers are process-wide, so they are reset first to keep an earlier test's state out. The
  // container and the templates are in place before the scene is built.
  GameSceneTest() {
    Engine::Screen::state().width = 1080;
    Engine::Screen::state().height = 1920;
    Engine::Screen::state().safeArea = {0.0f, 0.0f, 1080.0f, 1920.0f};
    SaveIO::ResetInstance();
    SaveManager::ResetInstance();
    SkinSaveData::NewInstance();
    for (auto reset :
         {&Game::SkinManager::ResetInstance, &Game::GameManager::ResetInstance, &Game::LevelManager::ResetInstance,
          &Game::VortelManager::ResetInstance, &Game::TimersManager::ResetInstance})
      reset();
    Game::BoosterManager::ResetInstance();
    container.BindInstance(std::make_shared<Repository::HalloweenSkin::HalloweenSkin2025Repository>(),
                           std::string(Repository::HalloweenSkin::HalloweenSkin2025Repository::kFullName));
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
    Content::GameTemplates::Register();
    parts = Content::GameScene::Build();
    touchDown = FullScreenTouchHandler::OnTouchDown().Scoped([this](Vector2) { ++touchesDown; });
  }
  // The touch handler captures this and the container is a member registered by address. Both
  // links are cut here, before the members are destroyed.
  ~GameSceneTest() override {
    touchDown.Reset();
    Content::GameScene::Forget();
    Shared::Core::IoC::IoCExtensions::Reset();
  }

  static Engine::InputScript& Script() { return Engine::Input::Script(); }
  static Vector2 ScreenCentre() { return {540.0f, 960.0f}; }

  // Declared first among the members and so destroyed last, after everything that may still use
  // the folder.
  TestSupport::TempDataDir data;
  Shared::Core::IoC::Container container;
  Content::GameScene::Parts parts;
  int touchesDown = 0;
  Engine::Event<Vector2>::Subscription touchDown;
};

TEST_F(GameSceneTest, OneFingerOnTheMatchSurfaceStartsTheClockAndSteers) {
  ASSERT_TRUE(parts.vortelManager && parts.joystick && parts.touchHandler && parts.followCamera);
  EXPECT_EQ(parts.vortelManager->joystick.Get(), parts.joystick.Get());
  EXPECT_EQ(Game::LevelManager::LineUp(), parts.vortelManager.Get());

  Engine::SceneObject* player =
      Engine::Instantiate(Engine::Templates::Load(std::string(Content::VortelTemplates::kPlayerKey)));
  auto* steering = player->GetComponent<Game::VortelJoystickController>();
  ASSERT_NE(steering, nullptr) << "the player's vortel steers from the joystick";
  player->GetComponent<Game::Vortel>()->SetLevel(1, false, 0.0f);
  Step();

  Script().Press(ScreenCentre());
  Step();
  EXPECT_EQ(touchesDown, 1);
  EXPECT_TRUE(parts.joystick->isPressed());

  // The background's half-size in pixels, along x.
  auto corners = parts.joystick->background().GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their difference gives the full width and height,
  // and half of it is the distance from the centre to an edge.
  const float half = (corners[2].x - corners[0].x) / 2.0f;
  EXPECT_FLOAT_EQ(half, (corners[2].y - corners[0].y) / 2.0f) << "a square";
  // Moves the finger from the centre to the edge of the background, which is full deflection: the
  // direction becomes (1, 0).
  Script().MoveTo(ScreenCentre() + Vector2{half, 0.0f});
  Step();
  EXPECT_EQ(parts.joystick->Direction(), Vector2(1, 0));
  EXPECT_EQ(player->transform().position(), Engine::Vector3::zero()) << "not while the match is not played";

  Game::LevelManager::I()->SetLevelState(Game::ELevelState::PLAYING);
  // The finger is still down from before, so the next Step moves the player without any new input.
  steering->SetCanMove(true);
  Step();
  // Pushing the stick to the right moves the player along world +x and leaves z alone.
  EXPECT_GT(player->transform().position().x, 0.0f);
  EXPECT_FLOAT_EQ(player->transform().position().z, 0.0f);
  // Holding and dragging count as the same touch, so the total stays at one.
  EXPECT_EQ(touchesDown, 1);
}

TEST_F(GameSceneTest, APressOnAScreensOwnElementReachesNeitherHandler) {
  Shared::Core::View::UIScene* ui = Content::UISceneTemplate::Create();
  auto* button = Engine::RectTransform::Create("Button", ui->screenParent.Get());
  button->SetSizeDelta({200, 200});
  button->sceneObject().AddComponent<Engine::Image>();
  button->sceneObject().AddComponent<Engine::Button>();
  Script().Press(ScreenCentre());
  Step();
  EXPECT_EQ(touchesDown, 0);
  EXPECT_FALSE(parts.joystick->isPressed());
  // The release gets a frame of its own, so that the second press counts as a new one.
  Script().Release();
  Step();
  // 400 pixels to the right is well clear of the button, which is 200 wide.
  Script().Press(ScreenCentre() + Vector2{400.0f, 0.0f});
  Step();
  EXPECT_EQ(touchesDown, 1) << "beside the element the surface takes it";
}

}  // namespace
