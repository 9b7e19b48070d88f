/*
 * Reads and spends the booster stock held in the saved profile, and empties the next match's
 * choice when the game state turns to HOME. Unlock levels come from the injected boosters service,
 * and the hints from the tutorial save data. CheckUseBooster goes through GetBoosterData, so
 * trying to spend a kind without a record first adds and saves an empty one.
 */
#include "Scripts/View/Manager/BoosterManager.h"

#include "Scripts/Define/Define.h"
#include "Scripts/Service/Boosters/IBoostersService.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/Manager/TimersManager.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Game {

void BoosterManager::Awake() {
  Shared::Core::IoC::IoCExtensions::InjectDependencies(*this);
  // Every match starts from a fresh choice.
  _gameStateSubscription = GameManager::OnGameStateChanged().Scoped([this](EGameState state) {
    if (state == EGameState::HOME) _listSelectBooster.clear();
  });
  _timerStartedSubscription = TimersManager::levelTimer().OnTimerStarted.Scoped([] {});
}

void BoosterManager::OnDestroy() {
  // Drops the handler that captures this, so that a later state change cannot reach a destroyed
  // manager.
  _gameStateSubscription.Reset();
  _timerStartedSubscription.Reset();
}

void BoosterManager::Inject(Shared::Core::IoC::Resolver& resolver) {
  // May stay null; GetBoosterLevelUnlock then answers with the defaults 9 and 11.
  _boostersService = resolver.TryResolve<Service::Boosters::IBoostersService>();
}

BoosterData& BoosterManager::GetBoosterData(EPowerUpType type) {
  auto& boosters = PowerupsSaveData::I()->boosters();
  if (BoosterData* data = boosters.Find(type)) return *data;
  boosters.Set(type, BoosterData{});
  SaveManager::I()->Save();
  // Looked up again because the record to return is the one in the list, not the temporary handed
  // to Set.
  return *boosters.Find(type);
}

int BoosterManager::GetBoosterPrice(EPowerUpType /*type*/) const { return kBoosterPrice; }

int BoosterManager::GetBoosterLevelUnlock(EPowerUpType type) const {
  switch (type) {
    case EPowerUpType::BIGGER:
      return _boostersService ? _boostersService->GetSizeUpLevelTrigger() : kDefaultSizeUpLevel;
    case EPowerUpType::MORE_TIME:
      return _boostersService ? _boostersService->GetExtraTimeLevelTrigger() : kDefaultExtraTimeLevel;
    default:
      return 0;
  }
}

bool BoosterManager::IsBoosterTutorialTrigger(EPowerUpType type) const {
  auto tutorial = TutorialSaveData::I();
  switch (type) {
    case EPowerUpType::BIGGER:
      return !tutorial->biggerBoosterPassed();
    case EPowerUpType::MORE_TIME:
      return !tutorial->moreTimeBoosterPassed();
    default:
      return false;
  }
}

bool BoosterManager::CheckUseBooster(EPowerUpType type, int currencyAmount,
                                     const Shared::Service::Tracking::EventSource& eventSource) {
  // A reference into the profile, so the decrement changes the stored stock: with an amount of 1,
  // this call returns true and the next one false.
  BoosterData& data = GetBoosterData(type);
  if (data.amount <= 0) return false;
  --data.amount;
  // A kind without a currency name is still spent and still returns true; it just goes untracked.
  if (const Shared::Service::Tracking::CurrencyName* currency = Define::Tracking::GetPowerUpCurrencyName(type))
    Shared::Service::Tracking::TrackingUtility::Track(
        Shared::Service::Tracking::TrackingEvent::GameResourceParams::Spent(*currency, currencyAmount, eventSource));
  return true;
}

}  // namespace Game
