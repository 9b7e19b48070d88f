// Facts of the installed app read from the Android side through the Java bridge.
#pragma once

#include <optional>
#include <string>

class AndroidUtils {
 public:
  // The installed app's version code; 0 in the editor. A bridge failure propagates.
  static int GetVersionCode();
  // None off Android, and on a bridge failure (which is logged).
  static std::optional<std::string> GetPackageName();
  // The signing certificate's SHA-1 fingerprint as the Java side formats it; none off Android,
  // and on a bridge failure (which is logged).
  static std::optional<std::string> GetSHA1Key();
};
