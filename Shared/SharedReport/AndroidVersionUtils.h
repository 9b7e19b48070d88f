// Reads SDK versions from their Java classes through the Java bridge. Every failure on the Java
// side, and an answer that is not a text, gives the version text "null".
#pragma once

#include <string>
#include <string_view>

#include "Shared/SharedReport/AndroidConstants.h"

namespace Shared::SharedReport {

class AndroidVersionUtils {
 public:
  static constexpr std::string_view kNull = "null";
  static constexpr std::string_view kIgnorePrefix = "ignore://";

  // "com.vendor.Sdk.VERSION" reads the static field VERSION of com.vendor.Sdk;
  // "com.vendor.Sdk.getVersion()" calls its static method getVersion. The class is the text
  // before the last ".". Empty, or starting with "ignore://": "null".
  static std::string GetVersionViaAccessPoint(std::string_view accessPoint);
  // The method's text, cleaned (CleanUpVersionString).
  static std::string GetVersionViaStaticFunction(std::string_view className, std::string_view staticFunctionName);
  static std::string GetVersionViaStaticField(std::string_view className, std::string_view staticFieldName);
  // Without the prefixes some SDKs put before their version: "aps-android-", "MAL_", "sdkandroid_b_".
  static std::string CleanUpVersionString(std::string version);
  // A table entry, by its kind of member.
  static std::string GetVersion(const AndroidConstants::StaticJavaFunction& define);
};

}  // namespace Shared::SharedReport
