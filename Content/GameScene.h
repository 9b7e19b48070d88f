// Builds the game scene once the installer has run (its behaviours take their dependencies from
// the container as they wake), in this order:
//  1. the skin manager with the skin catalogue's lists;
//  2. the game manager, 3. the level manager;
//  4. the vortel registry with the vortel templates' keys, the follow-camera rig and the match's
//     touch surface (a full-screen object beneath the screens carrying the touch handler and the
//     joystick), handed to the level manager as its line-up;
//  5. the match countdown's owner, 6. the booster stock keeper (kept across scene loads);
//  7. the match camera ("MainCamera", tagged so, with the see-through props of its line of sight),
//     the rig's zoom with the player's level, and the home diorama camera ("DioramaCamera", with
//     the diorama loader and the parent its diorama is placed under), both cameras handed to the
//     game manager;
//  8. the consent step's screen hook, pointed at the game manager.
// Everything wakes inside Build; the game manager's Start (the LOADING state) runs in the next
// frame, so it finds every part awake. The app and the tests build the scene through this.
#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rendering/FollowCamera.h"
#include "Platform/Engine/UI/Joystick.h"
#include "Scripts/View/Controller/Camera/CameraCollider.h"
#include "Scripts/View/Controller/Camera/CameraManager.h"
#include "Scripts/View/Controller/Camera/DioramaPopupCamera.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/Manager/TimersManager.h"
#include "Scripts/View/Manager/VortelManager.h"
#include "UtilityFramework/Input/FullScreenTouchHandler.h"

namespace Content {

class GameScene {
 public:
  // Beneath the UI scene's canvas (order 0).
  static constexpr int kTouchCanvasOrder = -1;
  // The joystick's square, in canvas units of the 1080 x 1920 reference.
  static constexpr float kJoystickArea = 400.0f;
  // Behind and above the player's vortel.
  static constexpr Engine::Vector3 kFollowOffset{0.0f, 25.0f, -15.0f};
  // The layer props rest on; the match camera sees through those in its way.
  static constexpr int kPropLayer = 8;
  static constexpr float kSeeThroughAlpha = 0.3f;
  // In front of the diorama camera, in its local space.
  static constexpr Engine::Vector3 kDioramaPlace{0.0f, 0.0f, 10.0f};

  struct Parts {
    Engine::Ref<Game::SkinManager> skinManager;
    Engine::Ref<Game::GameManager> gameManager;
    Engine::Ref<Game::LevelManager> levelManager;
    Engine::Ref<Game::VortelManager> vortelManager;
    Engine::Ref<Engine::FollowCamera> followCamera;
    Engine::Ref<FullScreenTouchHandler> touchHandler;
    Engine::Ref<Engine::Joystick> joystick;
    Engine::Ref<Game::TimersManager> timersManager;
    Engine::Ref<Game::BoosterManager> boosterManager;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Camera> dioramaCamera;
    Engine::Ref<Game::CameraManager> cameraManager;
    Engine::Ref<Game::CameraCollider> cameraCollider;
    Engine::Ref<Game::DioramaPopupCamera> dioramaPopupCamera;
  };

  static Parts Build();
  // Puts back what Build and a run leave process-wide: the hooks, the countdown, the statics (the
  // end of a run, tests).
  static void Forget();
};

}  // namespace Content
