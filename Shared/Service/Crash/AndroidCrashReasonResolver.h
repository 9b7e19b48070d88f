// The Android exit-reason codes (the reasons of the platform's application exit records) and their
// crash reasons; any other code, -1 for "no record" among them, is None.
#pragma once

#include <string_view>

#include "Shared/Service/Crash/IAndroidCrashReasonResolver.h"

namespace Shared::Service::Crash {

class AndroidCrashReasonResolver final : public IAndroidCrashReasonResolver {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Crash.AndroidCrashReasonResolver";

  static constexpr int ReasonUnknown = 0;
  static constexpr int ReasonExitSelf = 1;
  static constexpr int ReasonSignaled = 2;
  static constexpr int ReasonLowMemory = 3;
  static constexpr int ReasonCrash = 4;
  static constexpr int ReasonCrashNative = 5;
  static constexpr int ReasonAnr = 6;
  static constexpr int ReasonInitializationFailure = 7;
  static constexpr int ReasonPermissionChange = 8;
  static constexpr int ReasonExcessiveResourceUsage = 9;
  static constexpr int ReasonUserRequested = 10;
  static constexpr int ReasonUserStopped = 11;
  static constexpr int ReasonDependencyDied = 12;
  static constexpr int ReasonOther = 13;

  Tracking::CrashReason Resolve(int code) const override;
};

}  // namespace Shared::Service::Crash
