/*
 * Raises the stored count on a "game_start" event, then writes the count into the event.
 */
#include "Shared/Service/Tracking/EventModify/TrackingEventGameStartCountModifier.h"

#include "Shared/Service/Tracking/TrackingEvent/GameStartParams.h"
#include "Shared/Service/Tracking/TrackingEvent/LoadingToHomeParams.h"

namespace Shared::Service::Tracking::EventModify {

void TrackingEventGameStartCountModifier::Handle(ITrackingEvent& e) {
  if (!_gameStartCountRepository || dynamic_cast<TrackingEvent::LoadingToHomeParams*>(&e)) return;
  auto* ex = dynamic_cast<IExParamsEvent*>(&e);
  if (!ex) return;
  // Raising comes before reading: with 4 stored, a "game_start" event carries 5, and later events
  // carry 5 until the next start.
  if (e.EventName() == TrackingEvent::GameStartParams::kEventName) _gameStartCountRepository->AddMore(1);
  ex->AddParams("game_start_count", _gameStartCountRepository->Get());
}

}  // namespace Shared::Service::Tracking::EventModify
