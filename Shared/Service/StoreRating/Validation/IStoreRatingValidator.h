// Marker of the store-rating rules that the store-rating service's chain asks.
#pragma once

#include <string_view>

#include "Shared/Core/Validator/IValidator.h"

namespace Shared::Service::StoreRating::Validation {

class IStoreRatingValidator : public virtual Core::Validator::IValidator<> {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.StoreRating.Validation.IStoreRatingValidator";
};

}  // namespace Shared::Service::StoreRating::Validation
