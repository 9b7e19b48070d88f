// Fyber's consent calls, as the consent receiver makes them.
#pragma once

#include <string>

namespace Shared::Service::Ump::Handlers {

class ISharedFyber {
 public:
  virtual ~ISharedFyber() = default;
  virtual void SetGdprConsent(bool consent) = 0;
  virtual void SetGdprConsentString(const std::string& consentString) = 0;
  virtual void SetUsPrivacyString(const std::string& privacyString) = 0;
  virtual void ClearUsPrivacyString() = 0;
  virtual void ClearGdprConsentData() = 0;
};

}  // namespace Shared::Service::Ump::Handlers
