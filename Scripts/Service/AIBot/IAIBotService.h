// Whether the AI-bot variant is on, from the remote AIBotConfig.
#pragma once

#include <string_view>

namespace Service::AIBot {

class IAIBotService {
 public:
  static constexpr std::string_view kFullName = "Service.AIBot.IAIBotService";

  virtual ~IAIBotService() = default;
  // True when the record is present and unlocked.
  virtual bool IsValidate() = 0;
};

}  // namespace Service::AIBot
