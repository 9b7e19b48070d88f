/*
 * Joins the two parts around a separator that is always kept: "3" without a description gives "3 -
 * ", and neither part gives " - ".
 */
#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

std::string FailureLog(const std::optional<std::string>& errorCode, const std::optional<std::string>& des) {
  return errorCode.value_or("") + " - " + des.value_or("");
}

}  // namespace Shared::Service::Tracking::TrackingEvent
