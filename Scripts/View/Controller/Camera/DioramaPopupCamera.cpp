/*
 * Keeps at most one diorama instance for the current level and decides when it is visible. Loads
 * run as coroutines on a persistent host, so they carry a handle to this camera and look it up
 * again after waiting. A new instance starts hidden; the home state or a shown view then sets its
 * visibility from the popup checks. The instantiating flag and the held instance together keep two
 * loads from overlapping.
 */
#include "Scripts/View/Controller/Camera/DioramaPopupCamera.h"

#include <utility>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Resources.h"
#include "Scripts/View/Config/SheetConfigManager.h"
#include "Scripts/View/Manager/GameManager.h"
#include "UtilityFramework/UI/UIManager.h"
#include "UtilityFramework/Utils/StaticRoutineHost.h"

namespace Game {

namespace {

const std::string& CurrentDioramaKey() {
  return SheetConfigManager::E()->GetTargetScoreOfGameLevelA().GetData().diorama;
}

}  // namespace

void DioramaPopupCamera::Awake() {
  _gameState = GameManager::OnGameStateChanged().Scoped([this](EGameState state) { OnGameStateChanged(state); });
  _viewShowed = BaseUIView::OnShowed().Scoped([this](BaseUIView*, bool) { OnViewShowed(); });
}

void DioramaPopupCamera::OnDestroy() {
  // Both handlers capture this object, so they must be unsubscribed before it goes.
  _gameState.Reset();
  _viewShowed.Reset();
}

void DioramaPopupCamera::LoadFirstDiorama() { StartLoad(nullptr); }

void DioramaPopupCamera::TryLoadNewDiorama() {
  if (CurrentDioramaKey() == _currentDioramaName) return;
  // The old instance must go first, because the loader instantiates nothing while one is held.
  ReleaseDiorama();
  // Without a callback the new diorama stays hidden until a view is shown or the home state
  // arrives.
  StartLoad(nullptr);
}

bool DioramaPopupCamera::CanShowDiorama() {
  return !UIManager::IsAnyPopupShowing() && !UIManager::IsAnyAlwaysOnTopShowing();
}

void DioramaPopupCamera::ReleaseDiorama() {
  Engine::SceneObject* diorama = _currentDiorama.Get();
  if (!diorama) return;
  Engine::Addressables::ReleaseInstance(diorama);
  _currentDiorama.Reset();
  Engine::GC::Collect();
}

void DioramaPopupCamera::OnGameStateChanged(EGameState state) {
  if (state != EGameState::HOME) return;
  // The load can outlast this camera, so the callback holds a handle and does nothing once the
  // camera is gone.
  StartLoad([self = Engine::Ref<DioramaPopupCamera>(this)] {
    if (DioramaPopupCamera* camera = self.Get()) camera->ShowWhenAllowed();
  });
}

void DioramaPopupCamera::OnViewShowed() {
  if (!_currentDiorama) return;
  // On the persistent host: this camera is switched off during a match, which would stop it.
  CoroutineHandler::StartStaticCoroutine(CRCheckShowNextFrame(Engine::Ref<DioramaPopupCamera>(this)));
}

void DioramaPopupCamera::ShowWhenAllowed() {
  if (Engine::SceneObject* diorama = _currentDiorama.Get()) diorama->SetActive(CanShowDiorama());
}

void DioramaPopupCamera::StartLoad(std::function<void()> callback) {
  CoroutineHandler::StartStaticCoroutine(CRLoadDiorama(Engine::Ref<DioramaPopupCamera>(this), std::move(callback)));
}

Engine::Routine DioramaPopupCamera::CRCheckShowNextFrame(Engine::Ref<DioramaPopupCamera> self) {
  // Waiting a frame lets the popup checks read the state after the view's event has been handled.
  co_await Engine::NextFrame{};
  if (DioramaPopupCamera* camera = self.Get()) camera->ShowWhenAllowed();
}

Engine::Routine DioramaPopupCamera::CRLoadDiorama(Engine::Ref<DioramaPopupCamera> self,
                                                  std::function<void()> callback) {
  DioramaPopupCamera* camera = self.Get();
  // A request made during a load is dropped together with its callback.
  if (!camera || camera->_isInstantiateDiorama) co_return;
  if (!camera->_currentDiorama) {
    camera->_isInstantiateDiorama = true;
    // Stored before the wait, so TryLoadNewDiorama compares against the diorama already being
    // loaded.
    camera->_currentDioramaName = CurrentDioramaKey();
    auto handle = Engine::Addressables::InstantiateAsync(camera->_currentDioramaName, camera->_parent.Get());
    while (!handle->IsDone()) co_await Engine::NextFrame{};
    // The camera may have been destroyed during the wait, so the earlier pointer must not be used
    // again.
    camera = self.Get();
    Engine::SceneObject* diorama = handle->Result().Get();
    if (!camera) {
      // Nobody is left to show or release it.
      if (diorama) Engine::Addressables::ReleaseInstance(diorama);
      co_return;
    }
    camera->_currentDiorama = diorama;
    if (diorama) diorama->SetActive(false);
    // The flag is cleared even when no instance came back, so a later request can try again.
    camera->_isInstantiateDiorama = false;
  }
  // Also runs when a diorama was already held, so coming home again just refreshes its visibility.
  if (callback) callback();
}

}  // namespace Game
