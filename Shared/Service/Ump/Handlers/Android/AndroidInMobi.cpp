/*
 * Translates InMobi's consent calls into static Java calls, gathering the GDPR pairs into one JSON
 * object first.
 */
#include "Shared/Service/Ump/Handlers/Android/AndroidInMobi.h"

#include <exception>

#include "Platform/Engine/Log.h"

namespace Shared::Service::Ump::Handlers::Android {

void AndroidInMobi::UpdateGdprConsent(const Consent& consent) {
  Sdk::Android::JsonObject json;
  for (const auto& [key, value] : consent) {
    // The try sits inside the loop, so a put that throws does not end it.
    try {
      json.put(key, value);
    } catch (const std::exception& e) {
      Engine::Log::Warning("[Ump,InMobi] AndroidInMobi->UpdateGdprConsent: \"" + key + "\" left out: " + e.what());
    }
  }
  // Sent even when every pair was left out, then as an empty object.
  Sdk::Android::Bridge::Current().CallStatic(kSdkClass, "updateGDPRConsent", {json});
}

void AndroidInMobi::SetUSPrivacyString(const std::string& privacyString) {
  Sdk::Android::Bridge::Current().CallStatic(kPrivacyComplianceClass, "setUSPrivacyString", {privacyString});
}

}  // namespace Shared::Service::Ump::Handlers::Android
