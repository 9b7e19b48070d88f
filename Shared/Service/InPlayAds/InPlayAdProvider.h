// The in-play ad providers a placement can be limited to.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Shared::Service::InPlayAds {

enum class InPlayAdProvider { None = 0, Adverty = 1, Gadsme = 2 };

}  // namespace Shared::Service::InPlayAds

ENGINE_ENUM_NAMES(Shared::Service::InPlayAds::InPlayAdProvider, None, Adverty, Gadsme)
