/*
 * The routines share one shape: start the engine's operation, suspend until it is done, then call
 * back. They differ when no operation starts: a load ends silently, while an unload counts as
 * finished and still calls back. The overloads by name first turn away an empty name.
 */
#include "UtilityFramework/Loading/SceneUtils.h"

#include <memory>
#include <utility>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"

namespace {

using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneOperation;

bool ValidName(const std::string& sceneName) {
  if (!sceneName.empty()) return true;
  Engine::Log::Error("Invalid sceneName: " + sceneName);
  return false;
}

LoadSceneMode ModeOf(bool isAdditive) { return isAdditive ? LoadSceneMode::Additive : LoadSceneMode::Single; }

// None when the scene is not loaded (or is the last one, which the engine refuses with an error).
std::shared_ptr<SceneOperation> StartUnload(const Engine::LoadedScene& scene) {
  // The null operation tells the unload routines that there is nothing to wait for.
  return scene.IsValid() ? Scene::UnloadAsync(scene) : nullptr;
}

}  // namespace

Engine::Routine SceneUtils::CRLoadSceneAsync(int sceneBuildIndex, bool isAdditive, bool setActive,
                                             Callback onLoadSceneCompleted) {
  std::shared_ptr<SceneOperation> op = Scene::LoadAsync(sceneBuildIndex, ModeOf(isAdditive));
  if (!op) co_return;  // the engine logged why
  Engine::WaitUntil loaded{[op] { return op->isDone(); }};
  co_await loaded;
  // Looked up only after the wait, when the scene has loaded, and before the callback, which
  // therefore runs after the switch of active scene was requested.
  if (setActive) Scene::SetActiveScene(Scene::GetSceneByBuildIndex(sceneBuildIndex));
  if (onLoadSceneCompleted) onLoadSceneCompleted();
}

// The name and the callback are taken by value because they are used after the suspension: the
// coroutine keeps its own copies, whereas a reference could outlive the caller's string.
Engine::Routine SceneUtils::CRLoadSceneAsync(std::string sceneName, bool isAdditive, bool setActive,
                                             Callback onLoadSceneCompleted) {
  if (!ValidName(sceneName)) co_return;
  std::shared_ptr<SceneOperation> op = Scene::LoadAsync(sceneName, ModeOf(isAdditive));
  if (!op) co_return;
  Engine::WaitUntil loaded{[op] { return op->isDone(); }};
  co_await loaded;
  if (setActive) Scene::SetActiveScene(Scene::GetSceneByName(sceneName));
  if (onLoadSceneCompleted) onLoadSceneCompleted();
}

Engine::Routine SceneUtils::CRUnloadSceneAsync(int sceneBuildIndex, Callback onUnloadSceneCompleted) {
  // With no operation the wait is skipped and the callback runs within the same step, so callers
  // must be ready for it before the starting call returns.
  if (std::shared_ptr<SceneOperation> op = StartUnload(Scene::GetSceneByBuildIndex(sceneBuildIndex))) {
    Engine::WaitUntil unloaded{[op] { return op->isDone(); }};
    co_await unloaded;
  }
  if (onUnloadSceneCompleted) onUnloadSceneCompleted();
}

Engine::Routine SceneUtils::CRUnloadSceneAsync(std::string sceneName, Callback onUnloadSceneCompleted) {
  // An empty name is a caller's mistake rather than a scene already gone, so it does not reach the
  // callback.
  if (!ValidName(sceneName)) co_return;
  if (std::shared_ptr<SceneOperation> op = StartUnload(Scene::GetSceneByName(sceneName))) {
    Engine::WaitUntil unloaded{[op] { return op->isDone(); }};
    co_await unloaded;
  }
  if (onUnloadSceneCompleted) onUnloadSceneCompleted();
}
