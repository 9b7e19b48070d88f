/*
 * Builds the starting tracking properties from the saved level and the level sheet's row, and sets
 * them in one call.
 */
#include "Scripts/Service/Loading/LoadingPreInitHandler.h"

#include <vector>

#include "Scripts/Define/Define.h"
#include "Scripts/View/Config/SheetConfigManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

// The profile and the sheet manager are used without a null check, so both must exist by now. The
// mode starts as the text "null", which LoadingPostInitHandler also falls back on.
void LoadingPreInitHandler::Handle() {
  using Shared::Service::Tracking::TrackingProperty;
  const int level = CommonSaveData::I()->level();
  const auto& row = Game::SheetConfigManager::E()->GetTargetScoreOfGameLevelA().GetData();
  // The session service replaces the session id once a session starts.
  Shared::Service::Tracking::TrackingUtility::SetTrackingProperties(std::vector<TrackingProperty>{
      TrackingProperty("session_id", 0),
      TrackingProperty("level", level),
      TrackingProperty("mode_game", "null"),
      TrackingProperty("area", Game::Define::Tracking::GetAreaName(row.diorama)),
  });
}
