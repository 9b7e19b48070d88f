// The bottom banner.
#pragma once

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Service::Ads {

class IBannerAd : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  // Whether the banner rules let the banner be visible now.
  virtual bool Validate() = 0;
  virtual void LoadBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace Shared::Service::Ads
