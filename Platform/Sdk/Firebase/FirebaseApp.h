// The Firebase app as its callers see it: the dependency check that tells whether Firebase can run
// on this device, the default app, crash reporting's switch and the installation id. Every
// Firebase call but the check and the event subscriptions throws a FirebaseException until the
// check has answered Available. The stand-in's controls are in StandIn.h.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Engine/TypeName.h"
#include "Platform/Sdk/Firebase/Task.h"

namespace Sdk::Firebase {

// "UnavilableMissing" is spelled as the SDK spells it.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavilableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

// A Firebase call that cannot run: the dependencies are not (yet) known to be available.
class FirebaseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FirebaseApp {
 public:
  // Checks (and on a device would repair) the Google services Firebase needs; the task's result
  // is the status. It never faults.
  static std::shared_ptr<Task<DependencyStatus>> CheckAndFixDependenciesAsync();
  static FirebaseApp& DefaultInstance();

  const std::string& Name() const { return _name; }

  FirebaseApp(const FirebaseApp&) = delete;
  FirebaseApp& operator=(const FirebaseApp&) = delete;

 private:
  friend class StandIn;
  FirebaseApp() = default;
  std::string _name = "[DEFAULT]";
};

// Crash reporting.
class Crashlytics {
 public:
  static bool ReportUncaughtExceptionsAsFatal();
  static void SetReportUncaughtExceptionsAsFatal(bool value);
};

// The installation id of an app; the task faults when the stand-in is told to fail it.
class FirebaseInstallations {
 public:
  static FirebaseInstallations GetInstance(const FirebaseApp& app);
  std::shared_ptr<Task<std::string>> GetIdAsync() const;

 private:
  FirebaseInstallations() = default;
};

}  // namespace Sdk::Firebase

ENGINE_ENUM_NAMES(Sdk::Firebase::DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid,
                  UnavilableMissing, UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating,
                  UnavailableOther)
