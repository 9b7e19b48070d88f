// Marker of the consent switch's rules.
#pragma once

#include <string_view>

#include "Shared/Core/Validator/IValidator.h"

namespace Shared::Service::Ump::Validation {

class IUmpValidator : public virtual Core::Validator::IValidator<> {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Validation.IUmpValidator";
};

}  // namespace Shared::Service::Ump::Validation
