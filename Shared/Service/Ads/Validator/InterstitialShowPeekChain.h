// The interstitial show rules asked as peeks: the same rule instances as the show chain, in the
// same binding order, stopping at the first refusal, but no rule changes its state. It serves
// checks that precede a show (the remove-ads offer), so only the show itself moves the
// placement-spacing counter.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Shared/Core/Handler/MarkerMembers.h"
#include "Shared/Service/Ads/Validator/IInterstitialShowValidator.h"

namespace Shared::Service::Ads::Validator {

class InterstitialShowPeekChain {
 public:
  // Null rules are left out.
  explicit InterstitialShowPeekChain(std::vector<IInterstitialShowPeek*> rules) : _rules(std::move(rules)) {
    std::erase(_rules, nullptr);
  }

  // True when every rule would pass; an empty chain passes.
  bool Peek(const std::string& placement) const {
    for (IInterstitialShowPeek* rule : _rules)
      if (!rule->Peek(placement)) return false;
    return true;
  }

  // Every container object bound to the show marker that answers peeks, in binding order.
  static InterstitialShowPeekChain CreateChain() {
    return InterstitialShowPeekChain(Core::Handler::MarkerMembers<IInterstitialShowPeek, IInterstitialShowValidator>());
  }

  const std::vector<IInterstitialShowPeek*>& Rules() const { return _rules; }

 private:
  std::vector<IInterstitialShowPeek*> _rules;
};

}  // namespace Shared::Service::Ads::Validator
