// The rewarded video format: loads only once its loop is started; a show never throws, never gives
// null, and while one is running hands back that same operation.
#pragma once

#include <memory>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Service/Ads/IAdPlacement.h"
#include "Shared/Service/Ads/RewardedAdOperation.h"

namespace Shared::Service::Ads {

class IRewardAd : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  virtual void StartLoadLoop() = 0;
  // Succeeds only when the reward was earned and the show has ended; the data's message is set
  // only for failures the player should be told about.
  virtual std::shared_ptr<Core::Async::IAsyncOperation<RewardedAdOperation>> Show(const IAdPlacement& placement) = 0;
};

}  // namespace Shared::Service::Ads
