// The life cycle of one rewarded ad unit; the failure texts of a show quote these names.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Shared::Service::Ads::SharedLevelPlay::RV {

enum class LifeCycleState {
  Initialized = 0,
  Created = 1,
  LoadStarted = 2,
  LoadSucceeded = 3,
  LoadFailed = 4,
  ShowStarted = 5,
  ShowSucceeded = 6,
  ShowFailed = 7,
  Destroyed = 8,
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::RV

ENGINE_ENUM_NAMES(Shared::Service::Ads::SharedLevelPlay::RV::LifeCycleState, Initialized, Created, LoadStarted,
                  LoadSucceeded, LoadFailed, ShowStarted, ShowSucceeded, ShowFailed, Destroyed)
