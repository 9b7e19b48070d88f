/*
 * Builds a new event from the current screenName at each enable, so a name changed in between is
 * the one tracked.
 */
#include "Shared/Core/View/Widget/TrackingScreenView.h"

#include "Shared/Service/Tracking/TrackingEvent/GameScreenParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Core::View::Widget {

void TrackingScreenView::OnEnable() {
  using namespace Service::Tracking;
  TrackingUtility::Track(TrackingEvent::GameScreenParams(TrackingScreen(screenName)));
}

}  // namespace Shared::Core::View::Widget
