/*
 * Asks Amazon for a banner bid of the fixed MREC size, passing the inherited US-privacy repository
 * along with the slot id.
 */
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/ApsMrecFetcher.h"

#include "Shared/Service/Aps/ApsBid.h"

namespace Shared::Service::Ads::SharedLevelPlay::Mrec {

std::shared_ptr<Core::Async::IAsyncOperation<>> ApsMrecFetcher::Handle(std::string apsSlotId) {
  return Aps::ApsBid::RequestBanner(300, 250, apsSlotId, _usPrivacyStringRepository);
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::Mrec
