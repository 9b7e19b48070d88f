/*
 * Holds the fixed text of each named reason in a function-local static, built on the first call
 * and shared by reference from then on. The text is what distinguishes one reason from another in
 * the reported data, so rewording one splits its history into two values. The reasons fall into
 * three runs: the unprefixed ones, then the "fg_" and the "bg_" ones.
 */
#include "Shared/Service/Tracking/CrashReason.h"

namespace Shared::Service::Tracking {

// The text is the word null, not an empty string or a null pointer, so a test for emptiness does
// not detect this reason.
const CrashReason& CrashReason::None() {
  static const CrashReason v("null");
  return v;
}
const CrashReason& CrashReason::Crash() {
  static const CrashReason v("crash");
  return v;
}
const CrashReason& CrashReason::Anr() {
  static const CrashReason v("anr");
  return v;
}
// Android reports a crash in native code apart from one in managed code, so a total of crashes
// must add this reason to Crash.
const CrashReason& CrashReason::CrashNative() {
  static const CrashReason v("crash_native");
  return v;
}
const CrashReason& CrashReason::DependencyDied() {
  static const CrashReason v("dependency_died");
  return v;
}
const CrashReason& CrashReason::ExcessiveResourceUsage() {
  static const CrashReason v("excessive_resource_usage");
  return v;
}
const CrashReason& CrashReason::ExitSelf() {
  static const CrashReason v("exit_self");
  return v;
}
const CrashReason& CrashReason::Freezer() {
  static const CrashReason v("freezer");
  return v;
}
const CrashReason& CrashReason::InitializationFailure() {
  static const CrashReason v("initialization_failure");
  return v;
}
const CrashReason& CrashReason::LowMemory() {
  static const CrashReason v("low_memory");
  return v;
}
// Not the same as Unknown: Android uses "other" for a kill by the system that fits none of its
// named reasons, and "unknown" when the reason itself is not known.
const CrashReason& CrashReason::Other() {
  static const CrashReason v("other");
  return v;
}
const CrashReason& CrashReason::PermissionChange() {
  static const CrashReason v("permission_change");
  return v;
}
// On Android devices that cannot report low-memory kills, such a kill shows up as a signal, so
// this reason may include cases that belong to LowMemory.
const CrashReason& CrashReason::Signaled() {
  static const CrashReason v("signaled");
  return v;
}
const CrashReason& CrashReason::Unknown() {
  static const CrashReason v("unknown");
  return v;
}
const CrashReason& CrashReason::UserRequested() {
  static const CrashReason v("user_requested");
  return v;
}
// On Android the user meant here is a user account of the device being stopped, not the player
// closing the app.
const CrashReason& CrashReason::UserStopped() {
  static const CrashReason v("user_stopped");
  return v;
}
// The prefix is part of the text, so the same kind of exit in the foreground and in the background
// gives two separate values.
const CrashReason& CrashReason::FgNormalAppExit() {
  static const CrashReason v("fg_normal_app_exit");
  return v;
}
const CrashReason& CrashReason::FgAbnormalExit() {
  static const CrashReason v("fg_abnormal_exit");
  return v;
}
const CrashReason& CrashReason::FgAppWatchdogExit() {
  static const CrashReason v("fg_app_watchdog_exit");
  return v;
}
const CrashReason& CrashReason::FgMemoryResourceLimitExit() {
  static const CrashReason v("fg_memory_resource_limit_exit");
  return v;
}
const CrashReason& CrashReason::FgBadAccessExit() {
  static const CrashReason v("fg_bad_access_exit");
  return v;
}
const CrashReason& CrashReason::FgIllegalInstructionExit() {
  static const CrashReason v("fg_illegal_instruction_exit");
  return v;
}
const CrashReason& CrashReason::BgNormalAppExit() {
  static const CrashReason v("bg_normal_app_exit");
  return v;
}
const CrashReason& CrashReason::BgAbnormalExit() {
  static const CrashReason v("bg_abnormal_exit");
  return v;
}
const CrashReason& CrashReason::BgAppWatchdogExit() {
  static const CrashReason v("bg_app_watchdog_exit");
  return v;
}
const CrashReason& CrashReason::BgCPUResourceLimitExit() {
  static const CrashReason v("bg_cpu_resource_limit_exit");
  return v;
}
const CrashReason& CrashReason::BgMemoryResourceLimitExit() {
  static const CrashReason v("bg_memory_resource_limit_exit");
  return v;
}
const CrashReason& CrashReason::BgMemoryPressureExit() {
  static const CrashReason v("bg_memory_pressure_exit");
  return v;
}
const CrashReason& CrashReason::BgSuspendedWithLockedFileExit() {
  static const CrashReason v("bg_suspended_with_locked_file_exit");
  return v;
}
const CrashReason& CrashReason::BgBadAccessExit() {
  static const CrashReason v("bg_bad_access_exit");
  return v;
}
const CrashReason& CrashReason::BgIllegalInstructionExit() {
  static const CrashReason v("bg_illegal_instruction_exit");
  return v;
}
const CrashReason& CrashReason::BgBackgroundTaskAssertionTimeoutExit() {
  static const CrashReason v("bg_background_task_assertion_timeout_exit");
  return v;
}

}  // namespace Shared::Service::Tracking
