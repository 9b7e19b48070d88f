// Loads, shows and swaps the 3D diorama behind the home screen: loaded on the persistent routine
// host so that a load survives this camera being switched off, shown at home and after any view
// change only while no popup or always-on-top view covers it.
#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "Scripts/View/Manager/EGameState.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"
#include "UtilityFramework/UI/BaseUIView.h"

namespace Game {

class DioramaPopupCamera : public SingletonBehaviour<DioramaPopupCamera> {
  ENGINE_COMPONENT("Game.DioramaPopupCamera")

 public:
  // ---- editor-set values
  // Nothing reads it.
  Engine::Ref<Engine::Camera> _camera;
  // Where the diorama is placed (local placement).
  Engine::Ref<Engine::Transform> _parent;

  // Loads the current level's diorama unless one is loaded; it stays hidden until shown.
  void LoadFirstDiorama();
  // Swaps the loaded diorama when the current level's key differs from the loaded one.
  void TryLoadNewDiorama();
  // No popup and no always-on-top view is showing.
  static bool CanShowDiorama();
  // Releases the loaded diorama, if any, and collects the garbage.
  void ReleaseDiorama();

  const std::string& currentDioramaName() const { return _currentDioramaName; }
  Engine::SceneObject* currentDiorama() const { return _currentDiorama.Get(); }
  bool isInstantiateDiorama() const { return _isInstantiateDiorama; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Routine CRLoadDiorama(Engine::Ref<DioramaPopupCamera> self, std::function<void()> callback);
  static Engine::Routine CRCheckShowNextFrame(Engine::Ref<DioramaPopupCamera> self);
  void StartLoad(std::function<void()> callback);
  void ShowWhenAllowed();
  void OnGameStateChanged(EGameState state);
  void OnViewShowed();

  std::string _currentDioramaName;
  Engine::Ref<Engine::SceneObject> _currentDiorama;
  bool _isInstantiateDiorama = false;
  Engine::Event<EGameState>::Subscription _gameState;
  Engine::Event<BaseUIView*, bool>::Subscription _viewShowed;
};

}  // namespace Game
