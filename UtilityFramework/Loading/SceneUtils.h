// Scene loads and unloads as routines that the caller starts on a behaviour of its own; each
// starts its operation in its first step (inside the starting call), waits for it, and calls the
// callback at the end. A scene name that is empty, or that no builder serves, ends the routine
// with an error in the log and without the callback.
#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Routine.h"

class SceneUtils {
 public:
  using Callback = std::function<void()>;

  // Added to the loaded scenes when isAdditive, else replacing them; made the active scene when
  // setActive.
  static Engine::Routine CRLoadSceneAsync(int sceneBuildIndex, bool isAdditive = false, bool setActive = false,
                                          Callback onLoadSceneCompleted = {});
  static Engine::Routine CRLoadSceneAsync(std::string sceneName, bool isAdditive = false, bool setActive = false,
                                          Callback onLoadSceneCompleted = {});
  // A scene that is not loaded calls back at once.
  static Engine::Routine CRUnloadSceneAsync(int sceneBuildIndex, Callback onUnloadSceneCompleted = {});
  static Engine::Routine CRUnloadSceneAsync(std::string sceneName, Callback onUnloadSceneCompleted = {});
};
