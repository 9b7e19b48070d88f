// The remote switch of the AI-bot variant.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Entity::AIBot {

// Holds one flag that JsonFields ties to the key "unlocked" for the JSON helper. The flag starts
// false, so a default-built config leaves the variant off.
class AIBotConfig {
 public:
  static constexpr std::string_view kFullName = "Entity.AIBot.AIBotConfig";

  bool Unlocked() const { return _unlocked; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("unlocked", &AIBotConfig::_unlocked)}; }

 private:
  bool _unlocked = false;
};

}  // namespace Entity::AIBot
