// Marks a rule of the banner chain: whether the bottom banner may be visible now.
#pragma once

#include "Shared/Core/Validator/IValidator.h"

namespace Shared::Service::Ads::Validator {

class IBannerValidator : public virtual Core::Validator::IValidator<> {};

}  // namespace Shared::Service::Ads::Validator
