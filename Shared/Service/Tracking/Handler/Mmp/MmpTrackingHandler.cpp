/*
 * Passes on only events that have a flat form, and only when the service was resolved.
 */
#include "Shared/Service/Tracking/Handler/Mmp/MmpTrackingHandler.h"

namespace Shared::Service::Tracking::Handler::Mmp {

void MmpTrackingHandler::Handle(ITrackingEvent& e) {
  if (_mmpService && dynamic_cast<IConvertableEvent*>(&e)) _mmpService->Track(e);
}

}  // namespace Shared::Service::Tracking::Handler::Mmp
