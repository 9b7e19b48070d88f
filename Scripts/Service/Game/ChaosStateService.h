// Decides at which growth levels the player's vortel enters chaos mode and keeps the time left of
// the current chaos period. A missing rule counts as chaos mode off. It reads the campaign level
// from the player's profile, so it lives with the game rather than the framework.
#pragma once

#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"
#include "Shared/Entity/Game/ChaosStateConfig.h"

namespace Service::Game {

class ChaosStateService final {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Game.ChaosStateService";

  using ConfigRepository =
      Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Shared::Entity::Game::ChaosStateConfig>;

  // The container gives the chaos-state rule's repository (bound under this contract).
  void Inject(Shared::Core::IoC::Resolver& resolver) { _configRepository = resolver.TryResolve<ConfigRepository>(); }
  void SetConfigRepository(ConfigRepository* repository) { _configRepository = repository; }
  // Null when the container had none; the vortel reads the chaos speed from it on every call.
  ConfigRepository* configRepository() const { return _configRepository; }

  // playerLevel when chaos mode starts at that growth level, else -1.
  int ValidateChaosMode(int playerLevel) const;
  // Whether the next growth level starts chaos mode: ValidateChaosMode(playerLevel + 1).
  int ValidatePreChaosMode(int playerLevel) const;
  // Seconds of one chaos period; 0 without a rule.
  float GetDuration() const;

  void InitChaosModeLifeTime() { _chaosModeLifeTime = GetDuration(); }
  // Counts down only while time is left, so the remainder may end just below 0 and stays there.
  void ReduceChaosModeLifeTime(float deltaTime) {
    if (_chaosModeLifeTime > 0.0f) _chaosModeLifeTime -= deltaTime;
  }
  bool IsEndChaosModeLifeTime() const { return _chaosModeLifeTime <= 0.0f; }
  void EndChaosModeLifeTime() { _chaosModeLifeTime = 0.0f; }
  // Time left over the period's length, in [0, 1]; 0 for a period of no length.
  float GetChaosModeLifeTimeRate() const;
  float ChaosModeLifeTime() const { return _chaosModeLifeTime; }

 private:
  ConfigRepository* _configRepository = nullptr;
  float _chaosModeLifeTime = 0.0f;
};

}  // namespace Service::Game
