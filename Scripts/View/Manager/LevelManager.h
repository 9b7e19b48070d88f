// One match: chooses the level row, loads the map, has the line-up spawned, tracks the start,
// holds the match score and length, detects the win and routes the end of the match (time up,
// eaten, won) to the lose and win screens; it also leaves a match for home or restarts it.
// A match ends once: WIN, TIME_UP and EATEN are taken only while PLAYING.
#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/SceneObject.h"
#include "Scripts/View/Config/SheetTargetScoreOfGameLevelConfig.h"
#include "Scripts/View/Manager/ELevelState.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"

namespace Shared::Service::GameInterrupt {
class IGameInterruptService;
}
namespace Shared::Repository::GameEndTracked {
class GameEndTrackedRepository;
}
namespace Shared::Repository::Tracking {
class GameStartCountRepository;
}
namespace Service::AIBot {
class IAIBotService;
}

namespace Game {

class IVortelLineUp;
class Map;

class LevelManager : public SingletonBehaviour<LevelManager>,
                     public Shared::Core::IoC::IIoC,
                     public Shared::Utilities::ISharedUtility {
  ENGINE_COMPONENT("Game.LevelManager")

 public:
  // Where the line-up comes from; filled in when the game scene is built. Without one (or when it
  // gives none) nothing is spawned and the match does not wait for the player's vortel.
  using LineUpProvider = std::function<IVortelLineUp*()>;

  // Raised after each transition with the state read again after its handler.
  static Engine::Event<ELevelState>& OnLevelStateChanged();
  // (new match score, points just added).
  static Engine::Event<int, int>& OnScoreChanged();
  static void SetLineUp(LineUpProvider provider);
  // None when no provider is set or it gives none.
  static IVortelLineUp* LineUp();

  void Inject(Shared::Core::IoC::Resolver& resolver) override;

  // The match length in seconds: 240 at each start plus any extra time.
  int targetLevelTime() const { return _targetLevelTime; }
  void SetTargetLevelTime(int seconds) { _targetLevelTime = seconds; }

  ELevelState GetLevelState() const { return _state; }
  bool IsPlaying() const { return _state == ELevelState::PLAYING; }
  // Setting the current state again does nothing; WIN, TIME_UP and EATEN only follow PLAYING.
  void SetLevelState(ELevelState state);
  void Begin();
  void Restart();
  void Exit();
  void TimeUp();
  void Eaten();
  void Win();

  // Adds points in any state; while PLAYING, reaching the level's target schedules the win 0.5 s
  // of game time later.
  void AddCore(int extra);
  int score() const { return _score; }
  // The score over the level's target, within [0, 1].
  float GetScoreRate() const;
  const SheetTargetScoreOfGameLevelData& GetLevelData() const { return _levelData; }
  // None before the first map is placed and once it is released.
  Map* GetMap() const;

  // With MORE_TIME selected and in stock: one is taken and 30 s are added.
  void CheckUseBoosterMoreTimeAtBegin();
  // With MORE_TIME in stock: one is taken and `extraTime` is added to the match and the timer.
  void CheckUseBoosterMoreTimeAtHalfTime(int extraTime);
  // Loads and places the map of the level row, without a completion action.
  void SetupMap();
  // Writes level, mode, screen, area and start count into the saved game-interrupt context.
  void UpdateGameInterruptProperties();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void HandleBegin();
  void HandleRestart();
  void HandleExit();
  void HandleTimeUp();
  void HandleEaten();
  void HandleWin();
  void ChooseLevelData();
  void Reset();
  void MatchStart();
  void ShowLoseLater();
  void StartMapRoutine(std::function<void()> callback);
  void PlaceMap(Engine::SceneObject* instance);
  static Engine::Routine CRSetupMap(Engine::Ref<LevelManager> self, std::string mapKey, std::function<void()> callback);
  static Engine::Routine CRWaitLoadingToGame(Engine::Ref<LevelManager> self);

  int _targetLevelTime = 0;
  ELevelState _state = ELevelState::NONE;
  Shared::Service::GameInterrupt::IGameInterruptService* _gameInterruptService = nullptr;
  Shared::Repository::GameEndTracked::GameEndTrackedRepository* _gameEndTrackedRepository = nullptr;
  Shared::Repository::Tracking::GameStartCountRepository* _gameStartCountRepository = nullptr;
  Service::AIBot::IAIBotService* _aiBotService = nullptr;
  int _score = 0;
  Engine::Ref<Engine::SceneObject> _mapInstance;
  Engine::Ref<Map> _map;
  SheetTargetScoreOfGameLevelData _levelData;
  Engine::Event<>::Subscription _timeUpSubscription;
};

}  // namespace Game
