/*
 * Turns an exit code into a crash reason by using the code as the index into a fixed table, after
 * a range check.
 */
#include "Shared/Service/Crash/AndroidCrashReasonResolver.h"

#include <array>

namespace Shared::Service::Crash {

using Tracking::CrashReason;

CrashReason AndroidCrashReasonResolver::Resolve(int code) const {
  // By code, ReasonUnknown (0) to ReasonOther (13).
  static const std::array<const CrashReason*, 14> kReasons = {
      &CrashReason::Unknown(),
      &CrashReason::ExitSelf(),
      &CrashReason::Signaled(),
      &CrashReason::LowMemory(),
      &CrashReason::Crash(),
      &CrashReason::CrashNative(),
      &CrashReason::Anr(),
      &CrashReason::InitializationFailure(),
      &CrashReason::PermissionChange(),
      &CrashReason::ExcessiveResourceUsage(),
      &CrashReason::UserRequested(),
      &CrashReason::UserStopped(),
      &CrashReason::DependencyDied(),
      &CrashReason::Other(),
  };
  // Ties the table's length to the highest code, 13 + 1 = 14. The order is not checked, so an
  // entry must sit at its code's index.
  static_assert(kReasons.size() == ReasonOther + 1);
  // Must come before the cast below: -1 as an unsigned size would index far past the table.
  if (code < ReasonUnknown || code > ReasonOther) return CrashReason::None();
  return *kReasons[static_cast<std::size_t>(code)];
}

}  // namespace Shared::Service::Crash
