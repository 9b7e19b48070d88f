// Marks a rule of the interstitial show chain. The chain calls its rules as placement rules,
// with the placement's name; every show rule also answers the same question without changing
// its state (a peek), for callers that only want to know.
#pragma once

#include <string>

#include "Shared/Core/Validator/IValidator.h"

namespace Shared::Service::Ads::Validator {

// The rule interface of the show chain's members.
using IPlacementValidator = Core::Validator::IValidator<const std::string&>;

class IInterstitialShowValidator {
 public:
  virtual ~IInterstitialShowValidator() = default;
};

// What Validate(placement) would answer now, with no change of state.
class IInterstitialShowPeek {
 public:
  virtual ~IInterstitialShowPeek() = default;
  virtual bool Peek(const std::string& placement) = 0;
};

}  // namespace Shared::Service::Ads::Validator
