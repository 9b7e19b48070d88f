/*
 * Runs the scripted dependency check and the app, crash reporting and installation calls that
 * depend on it. CheckAndFixDependenciesAsync stores its status in the StandIn when the scripted
 * delivery comes; the other recorded calls require availability before they return or change
 * anything.
 */
#include "Platform/Sdk/Firebase/FirebaseApp.h"

#include "Platform/Sdk/Firebase/StandIn.h"

namespace Sdk::Firebase {

std::shared_ptr<Task<DependencyStatus>> FirebaseApp::CheckAndFixDependenciesAsync() {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("FirebaseApp.CheckAndFixDependenciesAsync");
  auto task = std::make_shared<Task<DependencyStatus>>();
  // Copied now, so the delayed answer keeps the status scripted at the time of the call.
  const DependencyStatus status = sdk._script.dependencyStatus;
  sdk._delayed.After(sdk._script.dependencyCheck, [&sdk, task, status] {
    // Stored before the task completes, so code reacting to the result already finds the new
    // status in place.
    sdk._checked = status;
    task->SetResult(status);
  });
  return task;
}

FirebaseApp& FirebaseApp::DefaultInstance() {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("FirebaseApp.DefaultInstance");
  sdk.RequireAvailable("FirebaseApp.DefaultInstance");
  return sdk._app;
}

bool Crashlytics::ReportUncaughtExceptionsAsFatal() { return StandIn::Current()._uncaughtExceptionsAsFatal; }

void Crashlytics::SetReportUncaughtExceptionsAsFatal(bool value) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("Crashlytics.SetReportUncaughtExceptionsAsFatal", value);
  // Throws before the assignment, so a refused call leaves the setting as it was.
  sdk.RequireAvailable("Crashlytics.SetReportUncaughtExceptionsAsFatal");
  sdk._uncaughtExceptionsAsFatal = value;
}

FirebaseInstallations FirebaseInstallations::GetInstance(const FirebaseApp& app) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("FirebaseInstallations.GetInstance", app.Name());
  sdk.RequireAvailable("FirebaseInstallations.GetInstance");
  return {};
}

std::shared_ptr<Task<std::string>> FirebaseInstallations::GetIdAsync() const {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("FirebaseInstallations.GetIdAsync");
  sdk.RequireAvailable("FirebaseInstallations.GetIdAsync");
  if (!sdk._script.installationIdFails) return sdk.Answer(sdk._script.installationId);
  // A scripted failure still returns a task: the error arrives through it after the delivery set
  // for answers, whereas unavailability throws from the call itself.
  auto task = std::make_shared<Task<std::string>>();
  sdk._delayed.After(sdk._script.answers, [task] { task->SetException("Installation id request failed"); });
  return task;
}

}  // namespace Sdk::Firebase
