/*
 * Drives one match as a state machine: SetLevelState stores the new state, runs its handler and
 * then raises the change event, and short methods such as Begin and Win go through it. BEGIN picks
 * the level row, clears the old score and map, and starts a routine that instantiates the new map.
 * The line-up spawns once that map is placed, and PLAYING follows from the same callback or,
 * behind the loading screen, from a second routine. Points arrive through AddCore, which schedules
 * the win, while the end of the level timer or an eating leads to a delayed lose screen. Routines
 * and delayed actions hold an Engine::Ref and check it again after waiting, since the manager can
 * be gone by then.
 */
#include "Scripts/View/Manager/LevelManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Define/Define.h"
#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Scripts/View/Config/SheetConfigManager.h"
#include "Scripts/View/Controller/Map/Map.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/Manager/IVortelLineUp.h"
#include "Scripts/View/Manager/TimersManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/UI/GameViews.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Repository/GameEndTracked/GameEndTrackedRepository.h"
#include "Shared/Repository/Tracking/GameStartCountRepository.h"
#include "Shared/Service/GameInterrupt/IGameInterruptService.h"
#include "Shared/Service/Tracking/TrackingEvent/GameStartParams.h"
#include "Shared/Service/Tracking/TrackingProperty.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "UtilityFramework/Utils/BehaviourExtension.h"

namespace Game {

namespace {

// In seconds; the win delay runs in game time, the lose delay in real time.
constexpr float kWinDelay = 0.5f;
constexpr float kLoseDelay = 1.0f;

// Built on first use, so a provider can be set before a LevelManager exists and whatever the order
// of static initialisation.
LevelManager::LineUpProvider& LineUpSlot() {
  static LevelManager::LineUpProvider provider;
  return provider;
}

// RESTART and EXIT are left out on purpose of the guard in SetLevelState: a match can be restarted
// or left from other states than PLAYING.
bool EndsMatch(ELevelState state) {
  return state == ELevelState::WIN || state == ELevelState::TIME_UP || state == ELevelState::EATEN;
}

}  // namespace

Engine::Event<ELevelState>& LevelManager::OnLevelStateChanged() {
  // An event without subscribers is a no-op, so raising it never needs a check.
  static Engine::Event<ELevelState> event;
  return event;
}

Engine::Event<int, int>& LevelManager::OnScoreChanged() {
  static Engine::Event<int, int> event;
  return event;
}

void LevelManager::SetLineUp(LineUpProvider provider) { LineUpSlot() = std::move(provider); }

// Asks the provider on each call and keeps nothing, so callers get the line-up that exists at that
// moment and must check for null.
IVortelLineUp* LevelManager::LineUp() {
  const LineUpProvider& provider = LineUpSlot();
  return provider ? provider() : nullptr;
}

void LevelManager::Awake() {
  Shared::Core::IoC::IoCExtensions::InjectDependencies(*this);
  // The handler captures a raw `this`, so OnDestroy has to drop the subscription.
  _timeUpSubscription = TimersManager::levelTimer().OnTimerEnded.Scoped([this] { TimeUp(); });
  // Gives SetupMap and GetScoreRate a row to work with before the first BEGIN, which chooses
  // again.
  _levelData = SheetConfigManager::E()->GetTargetScoreOfGameLevelA().GetData();
}

void LevelManager::OnDestroy() { _timeUpSubscription.Reset(); }

// These four may stay null when nothing is registered; each use checks first and skips its step or
// falls back to a default.
void LevelManager::Inject(Shared::Core::IoC::Resolver& resolver) {
  _gameInterruptService = resolver.TryResolve<Shared::Service::GameInterrupt::IGameInterruptService>();
  _gameEndTrackedRepository = resolver.TryResolve<Shared::Repository::GameEndTracked::GameEndTrackedRepository>();
  _gameStartCountRepository = resolver.TryResolve<Shared::Repository::Tracking::GameStartCountRepository>();
  _aiBotService = resolver.TryResolve<Service::AIBot::IAIBotService>();
}

// Reset sets this total back to zero, so it measures the unpaused PLAYING time of the current
// match.
void LevelManager::Update() {
  if (!IsPlaying() || GameManager::I()->IsPause()) return;
  auto common = CommonSaveData::I();
  common->SetTotalPlayTime(common->totalPlayTime() + Engine::Time::deltaTime());
}

void LevelManager::SetLevelState(ELevelState state) {
  if (state == _state) return;
  // A match ends once: a late delayed win, or an eating after the win, changes nothing.
  if (EndsMatch(state) && _state != ELevelState::PLAYING) return;
  // Stored before the handler runs, so handlers and what they call already see the new state.
  _state = state;
  switch (state) {
    case ELevelState::BEGIN:
      HandleBegin();
      break;
    case ELevelState::RESTART:
      HandleRestart();
      break;
    case ELevelState::EXIT:
      HandleExit();
      break;
    case ELevelState::TIME_UP:
      HandleTimeUp();
      break;
    case ELevelState::EATEN:
      HandleEaten();
      break;
    case ELevelState::WIN:
      HandleWin();
      break;
    case ELevelState::PLAYING:
    case ELevelState::NONE:
      break;
  }
  // A handler may change the state itself. The nested call raises its event first, and this one
  // then reports the state it finds: a restart therefore never reaches subscribers as RESTART.
  OnLevelStateChanged().Invoke(_state);
}

void LevelManager::Begin() { SetLevelState(ELevelState::BEGIN); }
void LevelManager::Restart() { SetLevelState(ELevelState::RESTART); }
void LevelManager::Exit() { SetLevelState(ELevelState::EXIT); }
void LevelManager::TimeUp() { SetLevelState(ELevelState::TIME_UP); }
void LevelManager::Eaten() { SetLevelState(ELevelState::EATEN); }
void LevelManager::Win() { SetLevelState(ELevelState::WIN); }

void LevelManager::AddCore(int extra) {
  // Summed in 64 bits so that the clamp sees the true value: 2147483600 + 100 would overflow an
  // int, but here ends at 2147483647.
  const long long sum = static_cast<long long>(_score) + extra;
  _score =
      static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // Each addition at or above the target schedules a win. With a target of 100 and a score of 95,
  // adding 10 schedules one and adding 5 more a second; the first moves the state to WIN and the
  // second is then refused. If the time runs out during the delay, TIME_UP stands and the win is
  // refused.
  if (IsPlaying() && _score >= _levelData.scoreTarget) {
    Engine::Ref<LevelManager> self(this);
    BehaviourExtension::InvokeDelay(this, kWinDelay, [self] {
      if (LevelManager* manager = self.Get()) manager->Win();
    });
  }
  OnScoreChanged().Invoke(_score, extra);
}

float LevelManager::GetScoreRate() const {
  // A level won from the first point.
  if (_levelData.scoreTarget <= 0) return 1.0f;
  // The casts come before the division, as 30 / 120 in integers would give 0 rather than 0.25. The
  // clamp covers a score past the target and one below zero.
  return std::clamp(static_cast<float>(_score) / static_cast<float>(_levelData.scoreTarget), 0.0f, 1.0f);
}

Map* LevelManager::GetMap() const { return _map.Get(); }

void LevelManager::CheckUseBoosterMoreTimeAtBegin() {
  BoosterManager* boosters = BoosterManager::I();
  if (!boosters) return;
  // A reference to the booster manager's own list, so the erase below really deselects the
  // booster.
  std::vector<EPowerUpType>& selected = boosters->GetSelectBoosters();
  auto it = std::find(selected.begin(), selected.end(), EPowerUpType::MORE_TIME);
  if (it == selected.end()) return;
  // When the booster can't be used, it stays selected and the match length is unchanged.
  if (!boosters->CheckUseBooster(EPowerUpType::MORE_TIME, Define::Booster::DEFAULT_EXTRA_TIME,
                                 Define::Tracking::PrePlayEventSource()))
    return;
  selected.erase(it);
  // Only the match length grows here, for example from 240 to 270; the timer itself is not
  // touched, unlike at half time.
  _targetLevelTime += Define::Booster::DEFAULT_EXTRA_TIME;
}

void LevelManager::CheckUseBoosterMoreTimeAtHalfTime(int extraTime) {
  BoosterManager* boosters = BoosterManager::I();
  if (!boosters ||
      !boosters->CheckUseBooster(EPowerUpType::MORE_TIME, extraTime, Define::Tracking::HalfTimeEventSource()))
    return;
  // Both values must grow together: the match length for those who read it, and the timer that is
  // already counting down.
  _targetLevelTime += extraTime;
  TimersManager::levelTimer().AddExtraTime(extraTime);
}

void LevelManager::SetupMap() { StartMapRoutine({}); }

void LevelManager::UpdateGameInterruptProperties() {
  if (!_gameInterruptService) return;
  // Starts from the saved context, so keys written by others survive; only the keys below are
  // replaced.
  Engine::JsonValue data = _gameInterruptService->GetGameInterruptedData();
  data[std::string(Define::Tracking::LevelProperty)] = CommonSaveData::I()->level();
  data[std::string(Define::Tracking::GameModeProperty)] = std::string(Define::Tracking::NormalGameMode);
  data[std::string(Define::Tracking::ScreenProperty)] = std::string(Define::Tracking::ReadyScreen);
  // The area of the saved level's normal row, also while the match plays the other table.
  data[std::string(Define::Tracking::MapProperty)] =
      Define::Tracking::GetAreaName(SheetConfigManager::E()->GetTargetScoreOfGameLevelA().GetData().diorama);
  data[std::string(Define::Tracking::GameStartCountProperty)] =
      _gameStartCountRepository ? _gameStartCountRepository->Get() : 0;
  _gameInterruptService->PrepareGameInterrupt(data);
}

void LevelManager::ChooseLevelData() {
  SheetConfigManager* sheets = SheetConfigManager::E();
  const bool tableB = _aiBotService && _aiBotService->IsValidate();
  // The row is copied, so the target and map of a match stay fixed until the next BEGIN, even if
  // the saved level moves on.
  _levelData = tableB ? sheets->GetTargetScoreOfGameLevelB().GetData() : sheets->GetTargetScoreOfGameLevelA().GetData();
}

void LevelManager::Reset() {
  _score = 0;
  CommonSaveData::I()->SetTotalPlayTime(0.0f);
  // Comes after the play time is zeroed, so the save holds the fresh value.
  SaveManager::I()->Save();
  // Before the first map is placed there is no instance and nothing to release.
  if (Engine::SceneObject* instance = _mapInstance.Get()) Engine::Addressables::ReleaseInstance(instance);
  // A released map is gone for good: nothing may spawn on it.
  _mapInstance.Reset();
  _map.Reset();
}

void LevelManager::MatchStart() {
  using Shared::Service::Tracking::TrackingUtility;
  TrackingUtility::SetTrackingProperties(std::vector<Shared::Service::Tracking::TrackingProperty>{
      {std::string(Define::Tracking::GameModeProperty), std::string(Define::Tracking::NormalGameMode)}});
  UpdateGameInterruptProperties();
  TrackingUtility::Track(Shared::Service::Tracking::TrackingEvent::GameStartParams());
  TrackingUtility::Track(Define::Tracking::ReadyTrackingScreen());
  // Again, now with the start counted.
  UpdateGameInterruptProperties();
  if (_gameEndTrackedRepository) _gameEndTrackedRepository->Set(false);
  // Must precede the booster check, which adds to this value; the other way round the extra time
  // would be lost.
  _targetLevelTime = Define::Level::MAX_LEVEL_TIME;
  CheckUseBoosterMoreTimeAtBegin();
}

void LevelManager::HandleBegin() {
  // Has to come before StartMapRoutine, which reads the map key from the chosen row.
  ChooseLevelData();
  Reset();
  // The loading screen covers the preparation: map and line-up are made ready now, while the start
  // tracking and the boosters wait until the screen is gone. The `false` leaves the size-up
  // booster to CRWaitLoadingToGame.
  if (GameViews::IsShowing("LoadingToGameMenu")) {
    Engine::Ref<LevelManager> self(this);
    StartMapRoutine([self] {
      LevelManager* manager = self.Get();
      if (IVortelLineUp* lineUp = LineUp(); manager && lineUp) lineUp->CleanAndInit(manager->GetMap(), false);
    });
    StartRoutine(CRWaitLoadingToGame(self));
    return;
  }
  // Without the loading screen the start is tracked at once, and the match length is set before
  // the map has loaded and PLAYING is raised.
  MatchStart();
  Engine::Ref<LevelManager> self(this);
  StartMapRoutine([self] {
    LevelManager* manager = self.Get();
    if (!manager) return;
    // Nothing applies the size-up booster later on this path, hence `true`.
    if (IVortelLineUp* lineUp = LineUp()) lineUp->CleanAndInit(manager->GetMap(), true);
    manager->SetLevelState(ELevelState::PLAYING);
  });
}

// Does not watch the map load directly: the player's vortel appears only after CRSetupMap has
// placed the map and run its callback, so its presence stands for both.
Engine::Routine LevelManager::CRWaitLoadingToGame(Engine::Ref<LevelManager> self) {
  // Without a line-up there is no vortel to wait for.
  Engine::WaitUntil ready{[] {
    IVortelLineUp* lineUp = LineUp();
    return !GameViews::IsShowing("LoadingToGameMenu") && (!lineUp || lineUp->HasMainVortel());
  }};
  co_await ready;
  LevelManager* manager = self.Get();
  if (!manager) co_return;
  manager->MatchStart();
  if (IVortelLineUp* lineUp = LineUp()) lineUp->CheckUseBoosterBiggerAtBegin();
  // Hidden first, so that a menu still open from before is shown anew for this match.
  GameViews::Hide("IngameMenu");
  GameViews::Show("IngameMenu");
  manager->SetLevelState(ELevelState::PLAYING);
}

// HandleBegin calls Reset again; by then the map references are empty, so nothing is released
// twice.
void LevelManager::HandleRestart() {
  Reset();
  TimersManager::levelTimer().DeactivateTimer();
  GameViews::Hide("IngameMenu");
  GameViews::Show("IngameMenu");
  // The map was released just now; the BEGIN below spawns the line-up on a fresh one.
  SetLevelState(ELevelState::BEGIN);
}

// The state stays EXIT at home, so IsPlaying is false until the next match.
void LevelManager::HandleExit() {
  Reset();
  TimersManager::levelTimer().DeactivateTimer();
  GameManager::I()->SetGameState(EGameState::HOME);
}

void LevelManager::HandleTimeUp() { ShowLoseLater(); }

void LevelManager::HandleEaten() {
  TimersManager::levelTimer().DeactivateTimer();
  ShowLoseLater();
}

void LevelManager::ShowLoseLater() {
  Engine::Ref<LevelManager> self(this);
  // Real time, so it shows also while the game is paused.
  BehaviourExtension::InvokeDelayRealtime(this, kLoseDelay, [self] {
    LevelManager* manager = self.Get();
    if (!manager) return;
    // Read after the delay: a restart or an exit within that second must not bring up the lose
    // screen.
    const ELevelState state = manager->GetLevelState();
    if (state == ELevelState::TIME_UP || state == ELevelState::EATEN) GameViews::Show("LoseMenu");
  });
}

void LevelManager::HandleWin() {
  TimersManager::levelTimer().DeactivateTimer();
  GameViews::Show("WinMenu");
  GameManager::I()->LoadMapAsync();
}

// The callback runs after PlaceMap even when the load gave no instance; GetMap() is null in that
// case.
void LevelManager::StartMapRoutine(std::function<void()> callback) {
  StartRoutine(CRSetupMap(Engine::Ref<LevelManager>(this), _levelData.map, std::move(callback)));
}

// Static and with parameters by value, so the coroutine owns its key and callback across the waits
// and never relies on a `this` that may be destroyed.
Engine::Routine LevelManager::CRSetupMap(Engine::Ref<LevelManager> self, std::string mapKey,
                                         std::function<void()> callback) {
  // Only logged; the load is still tried, and PlaceMap handles a missing instance.
  if (mapKey.empty()) Engine::Log::Error("[LevelManager][SetupMap] mapKey = null");
  LevelManager* manager = self.Get();
  if (!manager) co_return;
  auto handle = Engine::Addressables::InstantiateAsync(mapKey, &manager->transform());
  while (!handle->IsDone()) co_await Engine::NextFrame{};
  manager = self.Get();
  if (!manager) co_return;
  manager->PlaceMap(handle->Result().Get());
  if (callback) callback();
}

void LevelManager::PlaceMap(Engine::SceneObject* instance) {
  // Set before the null check, so a failed load also clears the previous reference.
  _mapInstance = instance;
  if (!instance) {
    Engine::Log::Error("[LevelManager][SetupMap] _mapInstance = null");
    _map.Reset();
    Engine::Log::Error("[LevelManager][SetupMap] _map = null");
    return;
  }
  instance->transform().SetPositionAndRotation(
      Engine::Vector3{0.0f, 0.0f, 0.0f},
      Engine::Quaternion::Euler(Engine::Vector3{0.0f, Define::Level::MAP_YAW, 0.0f}));
  // The Map may sit on a child, hence two references: the instance is what Reset releases, the Map
  // is what spawning uses.
  _map = instance->GetComponentInChildren<Map>();
  if (!_map) Engine::Log::Error("[LevelManager][SetupMap] _map = null");
}

}  // namespace Game
