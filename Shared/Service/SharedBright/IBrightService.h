// The optional web-indexing SDK's consent service. No class of the app implements it, so views
// that look it up find none and do nothing.
#pragma once

#include <string_view>

namespace Shared::Service::SharedBright {

class IBrightService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.SharedBright.IBrightService";

  virtual ~IBrightService() = default;

  virtual bool Validate() = 0;
  virtual bool IsUnlocked() = 0;
  virtual void NotifyConsentShown() = 0;
  virtual bool IsOptIn() = 0;
  virtual void OptOut() = 0;
  virtual void OptOutManual() = 0;
  virtual void ExternalOptIn() = 0;
  virtual void OpenBrightUrl() = 0;
  virtual void OpenPrivacyUrl() = 0;
  virtual void OpenUserLicenseUrl() = 0;
  virtual void LearnMore() = 0;
};

}  // namespace Shared::Service::SharedBright
