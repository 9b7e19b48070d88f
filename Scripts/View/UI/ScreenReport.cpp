/*
 * Sends a screen to tracking, then hands its value to the game manager as the current interrupt
 * screen.
 */
#include "Scripts/View/UI/ScreenReport.h"

#include "Scripts/View/Manager/GameManager.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Game {

void ScreenReport::Enter(const Shared::Service::Tracking::TrackingScreen& screen) {
  Shared::Service::Tracking::TrackingUtility::Track(screen);
  GameManager::I()->UpdateGameInterruptScreen(screen.Value());
}

}  // namespace Game
