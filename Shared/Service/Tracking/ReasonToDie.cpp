/*
 * Each shared reason is built on its first call and lives until the process exits, so callers may
 * keep the reference.
 */
#include "Shared/Service/Tracking/ReasonToDie.h"

namespace Shared::Service::Tracking {

const ReasonToDie& ReasonToDie::GameInterrupted() {
  static const ReasonToDie v("game_interrupted");
  return v;
}
const ReasonToDie& ReasonToDie::Unknown() {
  static const ReasonToDie v("unknown");
  return v;
}
// Holds the four-letter text "null", not an empty value.
const ReasonToDie& ReasonToDie::NoReason() {
  static const ReasonToDie v("null");
  return v;
}

}  // namespace Shared::Service::Tracking
