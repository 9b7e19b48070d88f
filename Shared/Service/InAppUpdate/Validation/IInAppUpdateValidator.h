// Marker of the in-app update's preconditions.
#pragma once

#include <string_view>

#include "Shared/Core/Validator/IValidator.h"

namespace Shared::Service::InAppUpdate::Validation {

class IInAppUpdateValidator : public virtual Core::Validator::IValidator<> {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.InAppUpdate.Validation.IInAppUpdateValidator";
};

}  // namespace Shared::Service::InAppUpdate::Validation
