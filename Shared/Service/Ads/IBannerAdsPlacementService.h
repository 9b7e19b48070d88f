// The screen views that make room for the bottom banner, and whether the banner may be visible.
#pragma once

namespace Shared::View::Ad {
class BannerAdsPlacement;
}  // namespace Shared::View::Ad

namespace Shared::Service::Ads {

class IBannerAdsPlacementService {
 public:
  virtual ~IBannerAdsPlacementService() = default;
  virtual void Register(View::Ad::BannerAdsPlacement& p) = 0;
  virtual void Remove(View::Ad::BannerAdsPlacement& p) = 0;
  // The banner rules, asked now.
  virtual bool IsVisible() = 0;
  // Asks the banner rules once and hands the answer to every registered view.
  virtual void ValidateAndNotifyChanges() = 0;
};

}  // namespace Shared::Service::Ads
