// InMobi's consent calls through the Java bridge: the GDPR consent as an org.json.JSONObject
// handed to the SDK's static "updateGDPRConsent", the US-privacy string to its compliance class.
#pragma once

#include <string_view>

#include "Shared/Service/Ump/Handlers/ISharedInMobi.h"

namespace Shared::Service::Ump::Handlers::Android {

class AndroidInMobi final : public ISharedInMobi {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Handlers.Android.AndroidInMobi";
  static constexpr std::string_view kSdkClass = "com.inmobi.sdk.InMobiSdk";
  static constexpr std::string_view kPrivacyComplianceClass = "com.inmobi.compliance.InMobiPrivacyCompliance";

  // A pair whose put fails is left out (logged); the others still reach the SDK.
  void UpdateGdprConsent(const Consent& consent) override;
  void SetUSPrivacyString(const std::string& privacyString) override;
};

}  // namespace Shared::Service::Ump::Handlers::Android
