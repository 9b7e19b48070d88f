// The scene's registry of the match's vortels: it puts the player's vortel and six bots (the
// line-up) on the map, adds a special bot every 30 s of the countdown, applies the size-up booster
// at the start and at half time, drops eaten vortels from its list and releases every vortel when
// a line-up begins, restarts or is left.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Rendering/FollowCamera.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/Joystick.h"
#include "Scripts/View/Manager/ELevelState.h"
#include "Scripts/View/Manager/IVortelLineUp.h"
#include "Shared/Core/IoC/IIoC.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"

namespace Service::Game {
class ChaosStateService;
}
namespace Service::AIBot {
class IAIBotService;
}

namespace Game {

class Map;
class Vortel;

class VortelManager : public SingletonBehaviour<VortelManager>, public IVortelLineUp, public Shared::Core::IoC::IIoC {
  ENGINE_COMPONENT("Game.VortelManager")

 public:
  // Of a special bot: 1, the player's level, or one above it (at most 19).
  static constexpr float kBotLevelOneBelow = 0.4f;
  static constexpr float kBotLevelSameBelow = 0.8f;
  // Seconds of the countdown between two special bots.
  static constexpr int kSpecialBotPeriod = 30;

  // ---- editor-set values
  // Read by the player's joystick steering.
  Engine::Ref<Engine::Joystick> joystick;
  Engine::Ref<Engine::FollowCamera> followCamera;
  Engine::AssetReference playerAssetReference;
  Engine::AssetReference botAssetReference;

  // ---- injected
  Service::Game::ChaosStateService* chaosStateService = nullptr;
  Service::AIBot::IAIBotService* AIbotService() const { return _aiBotService; }

  void Inject(Shared::Core::IoC::Resolver& resolver) override;

  // The living vortels of the line-up, the player's first.
  std::vector<Vortel*> GetAllVortels() const;
  // None before the first spawn and once released.
  Vortel* GetMainVortel() const;
  bool HasMainVortel() const override { return GetMainVortel() != nullptr; }

  void CleanAndInit(Map* map, bool checkBiggerNow) override;
  // Releases every listed vortel and starts a new line-up: bots still on their way for the old
  // one are released when they arrive.
  void ClearVortels();
  void SpawnAllVortels(bool checkBiggerNow);
  // Completes within the call.
  void SpawnMainVortel();
  void CheckUseBoosterBiggerAtBegin() override;
  void CheckUseBoosterBiggerAtHalfTime();
  void SetMainPlayerLevel(int lv);
  void TrySpawnSpecialBot();
  int GetBotLevel(int playerLevel) const;
  // The level a draw r in [0, 1] gives a special bot next to a player of `playerLevel`.
  static int BotLevelForDraw(int playerLevel, float r);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using SpawnCallback = std::function<void(Vortel*)>;
  // Bots arrive over the following frames; one that arrives for an older line-up is released.
  static Engine::Routine CRSpawnBot(Engine::Ref<VortelManager> self, int idx, int level, SpawnCallback callback,
                                    std::uint64_t generation);
  void StartSpawnBot(int idx, int level, SpawnCallback callback);
  void JoinBot(Vortel& vortel, int idx, int level);
  void OnLevelTimerUpdated(float remaining);
  // "0/{score of the level}" on the in-game screen.
  static void ShowStartScore(int level);
  static void PlaySizeUpFeedback();

  Service::AIBot::IAIBotService* _aiBotService = nullptr;
  std::vector<Engine::Ref<Vortel>> _vortels;
  Engine::Ref<Vortel> _mainVortel;
  Engine::Ref<Map> _map;
  std::uint64_t _generation = 0;
  Engine::Event<ELevelState>::Subscription _levelStateSubscription;
  Engine::Event<Vortel*, Vortel*>::Subscription _deathSubscription;
  Engine::Event<float>::Subscription _timerSubscription;
};

}  // namespace Game
