// The remote AIBotConfig record; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Scripts/Entity/AIBot/AIBotConfig.h"
#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"

namespace Repository::AIBot {

class AIBotConfigRepository final
    : public Shared::Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::AIBot::AIBotConfig> {
 public:
  static constexpr std::string_view kFullName = "Repository.AIBot.AIBotConfigRepository";

  AIBotConfigRepository() : StoreRemoteConfigRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::AIBot
