// Why the previous run ended ("reason" of "game_interupted", "interupted_reason" of "game_end").
// The previous run's Android exit reason maps onto the first sixteen; nothing here produces the
// "fg_" and "bg_" ones.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Shared/Service/Tracking/ValueObject.h"

namespace Shared::Service::Tracking {

// A reason is its text wrapped in a type of its own, so a plain string cannot be passed as one by
// accident. A new named reason needs a declaration here and a definition with its text in the
// source file.
class CrashReason final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.CrashReason";
  // Accepts any text without checking it against the named reasons; explicit keeps a string from
  // converting silently.
  explicit CrashReason(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }

  // The accessors return references to shared constants that last until the program exits; callers
  // may keep them and must not delete them.
  static const CrashReason& None();
  static const CrashReason& Crash();
  static const CrashReason& Anr();
  static const CrashReason& CrashNative();
  static const CrashReason& DependencyDied();
  static const CrashReason& ExcessiveResourceUsage();
  static const CrashReason& ExitSelf();
  static const CrashReason& Freezer();
  static const CrashReason& InitializationFailure();
  static const CrashReason& LowMemory();
  static const CrashReason& Other();
  static const CrashReason& PermissionChange();
  static const CrashReason& Signaled();
  static const CrashReason& Unknown();
  static const CrashReason& UserRequested();
  static const CrashReason& UserStopped();
  // Counting one kind of exit overall means adding two reasons, such as FgBadAccessExit and
  // BgBadAccessExit.
  static const CrashReason& FgNormalAppExit();
  static const CrashReason& FgAbnormalExit();
  static const CrashReason& FgAppWatchdogExit();
  static const CrashReason& FgMemoryResourceLimitExit();
  static const CrashReason& FgBadAccessExit();
  static const CrashReason& FgIllegalInstructionExit();
  static const CrashReason& BgNormalAppExit();
  static const CrashReason& BgAbnormalExit();
  static const CrashReason& BgAppWatchdogExit();
  // This one has no foreground counterpart, nor do the memory-pressure, locked-file and
  // task-timeout reasons, so the prefixes cannot simply be swapped.
  static const CrashReason& BgCPUResourceLimitExit();
  static const CrashReason& BgMemoryResourceLimitExit();
  static const CrashReason& BgMemoryPressureExit();
  static const CrashReason& BgSuspendedWithLockedFileExit();
  static const CrashReason& BgBadAccessExit();
  static const CrashReason& BgIllegalInstructionExit();
  static const CrashReason& BgBackgroundTaskAssertionTimeoutExit();
};

}  // namespace Shared::Service::Tracking
