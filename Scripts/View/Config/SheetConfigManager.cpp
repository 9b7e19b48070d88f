/*
 * Hands out the level tables as one shared asset and refreshes them for authoring.
 */
#include "Scripts/View/Config/SheetConfigManager.h"

#include <string>

#include "Platform/Engine/Log.h"

namespace Game {

SheetConfigManager* SheetConfigManager::E() {
  if (SheetConfigManager* loaded = ConfigAsset<SheetConfigManager>::E()) return loaded;
  Engine::Log::Error("SheetConfigManager->E: Config/" + std::string(AssetName()) +
                     " is missing or unreadable; its tables read as empty");
  // Built on the first failed load and kept until the program ends, so references into its tables
  // stay valid.
  static SheetConfigManager empty;
  return &empty;
}

void SheetConfigManager::SyncAll() {
  rewardsOfGameLevel.Sync();
  scoreOfVortelLevel.Sync();
  scoreOfObjectLevel.Sync();
  targetScoreOfGameLevelA.Sync();
  targetScoreOfGameLevelB.Sync();
}

}  // namespace Game
