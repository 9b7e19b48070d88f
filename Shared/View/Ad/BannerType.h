// How far a view's edge moves for the bottom banner: not at all, 50 or 90 pixels, or the SDK's
// adaptive banner height.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Shared::View::Ad {

enum class BannerType {
  None = 0,
  B50 = 1,
  B90 = 2,
  Adaptive = 3,
};

}  // namespace Shared::View::Ad

ENGINE_ENUM_NAMES(Shared::View::Ad::BannerType, None, B50, B90, Adaptive)
