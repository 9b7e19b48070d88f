/*
 * Turns four tutorial calls into step numbers and hands each one, wrapped in TutorialParams, to
 * the tracking service.
 */
#include "Shared/Service/TutorialTracking/TutorialTrackingService.h"

#include "Shared/Service/Tracking/TrackingEvent/TutorialParams.h"

namespace Shared::Service::TutorialTracking {

void TutorialTrackingService::Track(int step) {
  if (_trackingService) _trackingService->Track(Tracking::TrackingEvent::TutorialParams(step));
}

void TutorialTrackingService::StartTutorial() {
  // Resets the counter, so a tutorial started again counts from 1.
  _step = 1;
  Track(-1);
}

// Sends the number before raising it: the first call after StartTutorial sends 1 and leaves 2.
void TutorialTrackingService::CompleteStep() {
  Track(_step);
  ++_step;
}

void TutorialTrackingService::CompleteTutorial() { Track(-2); }

void TutorialTrackingService::SkipTutorial() { Track(0); }

}  // namespace Shared::Service::TutorialTracking
