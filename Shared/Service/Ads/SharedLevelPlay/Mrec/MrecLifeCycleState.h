// The life cycle of one MREC placement's ad.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Shared::Service::Ads::SharedLevelPlay::Mrec {

// Values a placement's ad moves through; a load or display ends in either its success or its
// failed value, and None stands both before creation and after destruction.
enum class MrecLifeCycleState {
  None = 0,
  Created = 1,
  LoadStart = 2,
  LoadSuccess = 3,
  LoadFailed = 4,
  DisplayStart = 5,
  DisplaySuccess = 6,
  DisplayFailed = 7,
  Hidden = 8,
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Mrec

ENGINE_ENUM_NAMES(Shared::Service::Ads::SharedLevelPlay::Mrec::MrecLifeCycleState, None, Created, LoadStart,
                  LoadSuccess, LoadFailed, DisplayStart, DisplaySuccess, DisplayFailed, Hidden)
