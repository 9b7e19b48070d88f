/*
 * Turns an access point text or a table entry into one static Java method call or field read and
 * gives the answer as version text. Both routes end in TextOrNull, which logs a warning and gives
 * "null" for a wrong type or a std::exception, so one unreadable SDK does not stop its caller.
 * Only method answers go on through CleanUpVersionString; field values come back as read.
 */
#include "Shared/SharedReport/AndroidVersionUtils.h"

#include <array>
#include <exception>
#include <variant>

#include "Platform/Engine/Log.h"
#include "Platform/Sdk/Android/Bridge.h"

namespace Shared::SharedReport {

namespace {

constexpr std::string_view kMethodSuffix = "()";

// The text the Java side answered, or "null" for anything else or a failure.
template <class Call>
std::string TextOrNull(std::string_view className, std::string_view member, Call call) {
  try {
    // Bridge::Current() runs inside the callable too, so an exception from getting the bridge is
    // caught here like one from the member itself.
    Sdk::Android::JavaValue value = call();
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    Engine::Log::Warning("AndroidVersionUtils: " + std::string(className) + "." + std::string(member) +
                         " is not a text");
  } catch (const std::exception& e) {
    Engine::Log::Warning("AndroidVersionUtils: " + std::string(className) + "." + std::string(member) +
                         " failed: " + e.what());
  }
  return std::string(AndroidVersionUtils::kNull);
}

// The search resumes at the place of the erase, so adjacent copies go as well: "MAL_MAL_7" becomes
// "7". The part must not be empty, because find would then match at the same place forever.
void RemoveAll(std::string& text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

std::string AndroidVersionUtils::GetVersionViaAccessPoint(std::string_view accessPoint) {
  if (accessPoint.empty() || accessPoint.starts_with(kIgnorePrefix)) return std::string(kNull);
  const std::size_t dot = accessPoint.rfind('.');
  // "VERSION" has no dot, ".VERSION" has no class and "com.vendor." has no member; each ends here
  // before the bridge is asked.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == accessPoint.size()) {
    Engine::Log::Warning("AndroidVersionUtils: the access point " + std::string(accessPoint) +
                         " names no class and member");
    return std::string(kNull);
  }
  const std::string_view className = accessPoint.substr(0, dot);
  const std::string_view member = accessPoint.substr(dot + 1);
  // "com.vendor.Sdk.getVersion()" leaves the member "getVersion()", 12 characters, which is cut by
  // 2 to "getVersion". Without the exact ending "()" the member is read as a field.
  if (member.ends_with(kMethodSuffix))
    return GetVersionViaStaticFunction(className, member.substr(0, member.size() - kMethodSuffix.size()));
  return GetVersionViaStaticField(className, member);
}

std::string AndroidVersionUtils::GetVersionViaStaticFunction(std::string_view className,
                                                             std::string_view staticFunctionName) {
  std::string version = TextOrNull(className, staticFunctionName, [&] {
    return Sdk::Android::Bridge::Current().CallStatic(className, staticFunctionName);
  });
  // The "null" of a failed call holds none of the prefixes and passes through unchanged.
  return CleanUpVersionString(std::move(version));
}

std::string AndroidVersionUtils::GetVersionViaStaticField(std::string_view className,
                                                          std::string_view staticFieldName) {
  return TextOrNull(className, staticFieldName,
                    [&] { return Sdk::Android::Bridge::Current().GetStatic(className, staticFieldName); });
}

std::string AndroidVersionUtils::CleanUpVersionString(std::string version) {
  static constexpr std::array<std::string_view, 3> kPrefixes{"aps-android-", "MAL_", "sdkandroid_b_"};
  // Matches are removed wherever they stand, not just at the start: "1.MAL_2" becomes "1.2".
  for (std::string_view prefix : kPrefixes) RemoveAll(version, prefix);
  return version;
}

std::string AndroidVersionUtils::GetVersion(const AndroidConstants::StaticJavaFunction& define) {
  // Any kind other than Method is read as a static field.
  if (define.MemberKind == AndroidConstants::Kind::Method)
    return GetVersionViaStaticFunction(define.ClassName, define.MemberName);
  return GetVersionViaStaticField(define.ClassName, define.MemberName);
}

}  // namespace Shared::SharedReport
