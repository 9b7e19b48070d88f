// A bot's search settings as the bot template sets them. Only the enemy search radius is read.
#pragma once

namespace Game {

enum class AIBehaviorLevel { Low = 0, Medium = 1, High = 2, Extreme = 3 };

struct BotsAIConfig {
  bool isEnabled = true;
  float baseEnemyVortelSearchRadius = 1000.0f;
  AIBehaviorLevel gamesPlayedAggressiveness = AIBehaviorLevel::Medium;
  AIBehaviorLevel gamesPlayedSmartness = AIBehaviorLevel::Medium;
  AIBehaviorLevel gamesPlayedPvPOriented = AIBehaviorLevel::Medium;
  AIBehaviorLevel matchDurationAggressiveness = AIBehaviorLevel::Medium;
  float vortelSearchCooldownMin = 3.0f;
  float vortelSearchCooldownMaxMin = 5.0f;
  float vortelSearchCooldownMaxA = 7.0f;
  float vortelSearchCooldownMaxB = 10.0f;
  float chaseTargetVortelTimerMinA = 2.0f;
  float chaseTargetVortelTimerMinB = 4.0f;
  float chaseTargetVortelTimerMaxA = 6.0f;
  float chaseTargetVortelTimerMaxB = 8.0f;
};

}  // namespace Game
