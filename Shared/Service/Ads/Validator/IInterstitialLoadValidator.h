// Marks a rule of the interstitial load chain; no rule of the app carries it.
#pragma once

namespace Shared::Service::Ads::Validator {

class IInterstitialLoadValidator {
 public:
  virtual ~IInterstitialLoadValidator() = default;
};

}  // namespace Shared::Service::Ads::Validator
