// The remove-ads package offer that may stand before an interstitial: whether it applies at a
// placement, and whether the offer the player was shown has been dealt with.
#pragma once

#include <string>
#include <string_view>

namespace Service::RemoveAdsOffer {

class IRemoveAdsOfferService {
 public:
  static constexpr std::string_view kFullName = "Service.RemoveAdsOffer.IRemoveAdsOfferService";

  virtual ~IRemoveAdsOfferService() = default;
  // True when the offer is to be shown before the interstitial at `placement`.
  virtual bool Validate(const std::string& placement) = 0;
  // True once the offer shown last has closed.
  virtual bool IsCompleted() = 0;
};

}  // namespace Service::RemoveAdsOffer
