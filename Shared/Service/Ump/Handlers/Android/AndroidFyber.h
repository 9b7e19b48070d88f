// Fyber's consent calls through the Java bridge, static methods of its ad manager class.
#pragma once

#include <string_view>

#include "Shared/Service/Ump/Handlers/ISharedFyber.h"

namespace Shared::Service::Ump::Handlers::Android {

class AndroidFyber final : public ISharedFyber {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Handlers.Android.AndroidFyber";
  static constexpr std::string_view kAdManagerClass = "com.fyber.inneractive.sdk.external.InneractiveAdManager";

  void SetGdprConsent(bool consent) override;
  void SetGdprConsentString(const std::string& consentString) override;
  void SetUsPrivacyString(const std::string& privacyString) override;
  void ClearUsPrivacyString() override;
  void ClearGdprConsentData() override;
};

}  // namespace Shared::Service::Ump::Handlers::Android
