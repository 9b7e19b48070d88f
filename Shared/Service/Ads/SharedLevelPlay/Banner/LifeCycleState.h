// The life cycle of one banner ad unit, as its SDK callbacks and the service's steps move it.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

enum class LifeCycleState {
  None = 0,
  Created = 1,
  LoadStart = 2,
  LoadSuccess = 3,
  LoadFailed = 4,
  DisplayStart = 5,
  DisplaySuccess = 6,
  DisplayFailed = 7,
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner

ENGINE_ENUM_NAMES(Shared::Service::Ads::SharedLevelPlay::Banner::LifeCycleState, None, Created, LoadStart, LoadSuccess,
                  LoadFailed, DisplayStart, DisplaySuccess, DisplayFailed)
