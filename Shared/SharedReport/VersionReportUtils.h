// Builds the version report's body from the collected versions and the installed app's facts.
#pragma once

#include "Shared/SharedReport/VersionVerifyRequest.h"

namespace Shared::SharedReport {

class VersionReportUtils {
 public:
  // The version name of the application and the package name and version code of the Android
  // side; a failure of the Java bridge to read the version code propagates.
  static VersionVerifyRequest NewInstance(SdkVersions versions);
};

}  // namespace Shared::SharedReport
