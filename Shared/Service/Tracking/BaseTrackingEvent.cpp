/*
 * Puts each extra parameter through one upsert into the event's own parameters, moving the value
 * in.
 */
#include "Shared/Service/Tracking/BaseTrackingEvent.h"

#include <utility>

#include "Shared/Utils/LinqUtility.h"

namespace Shared::Service::Tracking {

void BaseTrackingEvent::AddParams(std::string_view name, TrackingValue value) {
  Utils::LinqUtility::UpsertPrimaryValue(_exParams, name, std::move(value));
}

}  // namespace Shared::Service::Tracking
