/*
 * Finds out why the last run ended in three steps: the API level, the exit code, then the
 * resolver's reason. The helpers let errors escape as exceptions, and GetCrashReason catches them,
 * logs the cause and falls back to None.
 */
#include "Shared/Service/Crash/AndroidCrashService.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <variant>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Sdk/Android/Bridge.h"

namespace Shared::Service::Crash {

Tracking::CrashReason AndroidCrashService::GetCrashReason() {
  try {
    return _resolver.Resolve(ExitCode());
  } catch (const std::exception& e) {
    Engine::Log::Error("AndroidCrashService->GetCrashReason: the exit reason cannot be read: " + std::string(e.what()));
    return Tracking::CrashReason::None();
  }
}

int AndroidCrashService::ApiLevel() {
  if (Engine::Application::isEditor()) return kEditorApiLevel;
  Sdk::Android::JavaValue level =
      Sdk::Android::Bridge::Current().GetStatic(Sdk::Android::JavaClass::kBuildVersion, "SDK_INT");
  // A value of another type is reported by throwing, not read as a number.
  if (const int* value = std::get_if<int>(&level)) return *value;
  throw std::runtime_error("android.os.Build$VERSION.SDK_INT is not an int");
}

int AndroidCrashService::ExitCode() {
  // Level 29 gives -1, which resolves to None, without asking the bridge for a reason; level 30
  // asks it.
  if (ApiLevel() < kFirstApiLevelWithExitRecords) return kNoExitRecord;
  return Sdk::Android::Bridge::Current().GetExitReason();
}

}  // namespace Shared::Service::Crash
