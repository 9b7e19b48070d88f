// The AI-bot switch. The record is read on every call; a missing or locked one means off.
#pragma once

#include <string_view>

#include "Scripts/Entity/AIBot/AIBotConfig.h"
#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"

namespace Service::AIBot {

// Answers a yes/no question from a remote record and keeps only a pointer to the repository, so no
// earlier answer is cached. The pointer comes from Inject or SetConfigRepository, and whichever
// ran last wins.
class AIBotService final : public IAIBotService {
 public:
  static constexpr std::string_view kFullName = "Service.AIBot.AIBotService";
  static constexpr std::string_view Tag = "AIBotService";

  using ConfigRepository = Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Entity::AIBot::AIBotConfig>;

  void Inject(Shared::Core::IoC::Resolver& resolver) { _repository = resolver.TryResolve<ConfigRepository>(); }
  void SetConfigRepository(ConfigRepository* repository) { _repository = repository; }

  bool IsValidate() override {
    // A null repository takes the same path as a missing record. Holding the result in a local
    // makes both tests below use one read.
    auto config = _repository ? _repository->Get() : nullptr;
    return config && config->Unlocked();
  }

 private:
  ConfigRepository* _repository = nullptr;
};

}  // namespace Service::AIBot
