/*
 * Forwards both review steps to the current runtime's ReviewStandIn, which makes the operations
 * and finishes them later; nothing is kept here.
 */
#include "Platform/Sdk/Play/ReviewManager.h"

#include "Platform/Sdk/Play/ReviewStandIn.h"

namespace Sdk::Play {

std::shared_ptr<RequestReviewOperation> ReviewManager::RequestReviewFlow() {
  return ReviewStandIn::Current().Request();
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const PlayReviewInfo& info) {
  return ReviewStandIn::Current().Launch(info);
}

}  // namespace Sdk::Play
