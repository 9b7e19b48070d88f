// The interstitial format: loads only once its loop is started; a show never throws, never gives
// null, and while one is running hands back that same operation.
#pragma once

#include <memory>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Service/Ads/IAdPlacement.h"

namespace Shared::Service::Ads {

class IInterstitialAd : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  virtual void StartLoadLoop() = 0;
  // Succeeds when the ad was shown and closed; a placement the rules refuse fails.
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Show(const IAdPlacement& adPlacement) = 0;
  virtual bool IsAdReady() const = 0;
};

}  // namespace Shared::Service::Ads
