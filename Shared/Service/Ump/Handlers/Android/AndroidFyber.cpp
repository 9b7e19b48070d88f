/*
 * Maps each consent call to one static Java method. They all go through Call, which fixes the
 * class name and fetches the current bridge each time.
 */
#include "Shared/Service/Ump/Handlers/Android/AndroidFyber.h"

#include "Platform/Sdk/Android/Bridge.h"

namespace Shared::Service::Ump::Handlers::Android {

namespace {
// The empty default serves the two clear methods, which pass no arguments.
void Call(std::string_view method, std::vector<Sdk::Android::JavaValue> arguments = {}) {
  Sdk::Android::Bridge::Current().CallStatic(AndroidFyber::kAdManagerClass, method, std::move(arguments));
}
}  // namespace

void AndroidFyber::SetGdprConsent(bool consent) { Call("setGdprConsent", {consent}); }
void AndroidFyber::SetGdprConsentString(const std::string& consentString) {
  Call("setGdprConsentString", {consentString});
}
// Java method names are matched as text at run time, so their case matters: "US" is in capitals
// here, unlike in the C++ name.
void AndroidFyber::SetUsPrivacyString(const std::string& privacyString) { Call("setUSPrivacyString", {privacyString}); }
void AndroidFyber::ClearUsPrivacyString() { Call("clearUSPrivacyString"); }
void AndroidFyber::ClearGdprConsentData() { Call("clearGdprConsentData"); }

}  // namespace Shared::Service::Ump::Handlers::Android
