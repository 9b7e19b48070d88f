// The previous run's exit reason on Android: the platform keeps exit records from API level 30 on,
// and the app's Java side (CrashReporter) reads the last one. Below 30, in the editor (which counts
// as 29) and when a Java call fails, the reason is None.
#pragma once

#include <string_view>

#include "Shared/Service/Crash/AndroidCrashReasonResolver.h"
#include "Shared/Service/Crash/ICrashService.h"

namespace Shared::Service::Crash {

class AndroidCrashService final : public ICrashService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Crash.AndroidCrashService";
  // The first API level with exit records.
  static constexpr int kFirstApiLevelWithExitRecords = 30;
  static constexpr int kEditorApiLevel = 29;
  // The code of "no record".
  static constexpr int kNoExitRecord = -1;

  Tracking::CrashReason GetCrashReason() override;

 private:
  // Throws when a Java call fails.
  static int ApiLevel();
  static int ExitCode();

  AndroidCrashReasonResolver _resolver;
};

}  // namespace Shared::Service::Crash
