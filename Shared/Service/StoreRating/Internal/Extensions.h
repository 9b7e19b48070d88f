// Diagnostics of the review flow's steps: a step as a small dictionary for the development log.
#pragma once

#include "Platform/Sdk/Play/ReviewManager.h"
#include "Shared/Utils/LinqUtility.h"

namespace Shared::Service::StoreRating::Internal {

class Extensions {
 public:
  // "Error" (the error's name) and "IsSuccessful".
  static Utils::BoxedMap ToDict(const Sdk::Play::RequestReviewOperation& requestFlowOperation);
  static Utils::BoxedMap ToDict(const Sdk::Play::ReviewOperation& launchFlowOperation);
};

}  // namespace Shared::Service::StoreRating::Internal
