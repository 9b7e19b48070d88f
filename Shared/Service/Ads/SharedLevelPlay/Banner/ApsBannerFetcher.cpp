/*
 * Turns a banner slot's width, height and id into an Amazon bid request, adding the inherited
 * US-privacy repository, and returns its operation.
 */
#include "Shared/Service/Ads/SharedLevelPlay/Banner/ApsBannerFetcher.h"

#include "Shared/Service/Aps/ApsBid.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

std::shared_ptr<Core::Async::IAsyncOperation<>> ApsBannerFetcher::Handle(Entity::Ads::ApsBannerConfig apsSlotId) {
  return Aps::ApsBid::RequestBanner(apsSlotId.Width(), apsSlotId.Height(), apsSlotId.Id(), _usPrivacyStringRepository);
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner
