// The booster stock keeper, kept across scene loads: each kind's stock record in the profile, the
// boosters chosen for the next match (emptied whenever the game goes home), prices, unlock levels,
// the first-unlock hints and spending one booster.
#pragma once

#include <utility>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Scripts/View/Manager/EBoosterSelectState.h"
#include "Scripts/View/Manager/EGameState.h"
#include "Scripts/View/SaveGame/EPowerUpType.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Service/Tracking/ValueObject.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/Singleton/PersistenceBehaviour.h"

namespace Service::Boosters {
class IBoostersService;
}

namespace Game {

class BoosterManager : public PersistenceBehaviour<BoosterManager>,
                       public Shared::Core::IoC::IIoC,
                       public Shared::Utilities::ISharedUtility {
  ENGINE_COMPONENT("Game.BoosterManager")

 public:
  static constexpr int kBoosterPrice = 400;
  // Unlock levels used when no booster rules are bound.
  static constexpr int kDefaultSizeUpLevel = 9;
  static constexpr int kDefaultExtraTimeLevel = 11;

  void Inject(Shared::Core::IoC::Resolver& resolver) override;

  // The boosters chosen for the next match, in the order they were chosen.
  std::vector<EPowerUpType>& listSelectBooster() { return _listSelectBooster; }
  void SetListSelectBooster(std::vector<EPowerUpType> list) { _listSelectBooster = std::move(list); }

  // The stock record of the kind; a missing one is added with 0 and the profile saved. The
  // reference holds until a record of another kind is added.
  BoosterData& GetBoosterData(EPowerUpType type);
  // The list itself: callers add and remove through it.
  std::vector<EPowerUpType>& GetSelectBoosters() { return _listSelectBooster; }
  int GetBoosterPrice(EPowerUpType type) const;
  // BIGGER and MORE_TIME from the booster rules; 0 for the other kinds.
  int GetBoosterLevelUnlock(EPowerUpType type) const;
  // The kind's first-unlock hint has not been passed yet; false for the other kinds.
  bool IsBoosterTutorialTrigger(EPowerUpType type) const;
  // With stock above 0: one is taken and tracked as spent (`currencyAmount` from `eventSource`),
  // true. Without stock nothing changes and nothing is tracked. Does not save.
  bool CheckUseBooster(EPowerUpType type, int currencyAmount,
                       const Shared::Service::Tracking::EventSource& eventSource);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Service::Boosters::IBoostersService* _boostersService = nullptr;
  std::vector<EPowerUpType> _listSelectBooster;
  Engine::Event<>::Subscription _timerStartedSubscription;
  Engine::Event<EGameState>::Subscription _gameStateSubscription;
};

}  // namespace Game
