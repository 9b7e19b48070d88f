// Builds the game scene once the installer has run (its behaviours take their dependencies from
// the container as they wake), in this order:
//  1. the skin manager with the skin catalogue's lists;
//  2. the game manager, 3. the level manager, 4. the match countdown's owner, 5. the booster
//     stock keeper (kept across scene loads);
//  6. the match camera ("MainCamera", tagged so) and the home diorama camera ("DioramaCamera"),
//     both handed to the game manager;
//  7. the consent step's screen hook, pointed at the game manager.
// Everything wakes inside Build; the game manager's Start (the LOADING state) runs in the next
// frame, so it finds every part awake. The app and the tests build the scene through this.
#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Object.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/Manager/TimersManager.h"

namespace Content {

class GameScene {
 public:
  struct Parts {
    Engine::Ref<Game::SkinManager> skinManager;
    Engine::Ref<Game::GameManager> gameManager;
    Engine::Ref<Game::LevelManager> levelManager;
    Engine::Ref<Game::TimersManager> timersManager;
    Engine::Ref<Game::BoosterManager> boosterManager;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Camera> dioramaCamera;
  };

  static Parts Build();
  // Puts back what Build and a run leave process-wide: the hooks, the countdown, the statics (the
  // end of a run, tests).
  static void Forget();
};

}  // namespace Content
