/*
 * Stores an added parameter only after its name passes the allowed list, so a refused one leaves
 * those already held unchanged.
 */
#include "Shared/Service/Tracking/TrackingEvent/RestrictedParamsEvent.h"

#include <utility>

#include "Shared/Utils/LinqUtility.h"

namespace Shared::Service::Tracking::TrackingEvent {

void RestrictedParamsEvent::AddParams(std::string_view name, TrackingValue value) {
  if (name.empty() || !_allowParamNames.contains(name)) return;
  Utils::LinqUtility::UpsertPrimaryValue(_exParams, name, std::move(value));
}

}  // namespace Shared::Service::Tracking::TrackingEvent
