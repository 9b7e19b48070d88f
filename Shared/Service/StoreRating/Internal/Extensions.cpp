/*
 * Both overloads fill the dictionary in the base-class one, so the two steps are logged in the
 * same shape.
 */
#include "Shared/Service/StoreRating/Internal/Extensions.h"

#include <string>

namespace Shared::Service::StoreRating::Internal {

Utils::BoxedMap Extensions::ToDict(const Sdk::Play::RequestReviewOperation& requestFlowOperation) {
  // The cast selects the base overload; without it this method would call itself endlessly.
  return ToDict(static_cast<const Sdk::Play::ReviewOperation&>(requestFlowOperation));
}

Utils::BoxedMap Extensions::ToDict(const Sdk::Play::ReviewOperation& launchFlowOperation) {
  Utils::BoxedMap dict;
  dict.Set("Error", Engine::Enum<Sdk::Play::ReviewErrorCode>::Name(launchFlowOperation.Error()));
  dict.Set("IsSuccessful", launchFlowOperation.IsSuccessful());
  return dict;
}

}  // namespace Shared::Service::StoreRating::Internal
