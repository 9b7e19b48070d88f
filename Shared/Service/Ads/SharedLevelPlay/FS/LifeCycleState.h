// The life cycle of one interstitial ad unit; a unit starts in Created, and the failure texts of a
// show quote these names.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

enum class LifeCycleState {
  Created = 0,
  LoadStart = 1,
  LoadSuccess = 2,
  LoadFail = 3,
  ShowStart = 4,
  ShowSuccess = 5,
  ShowFail = 6,
  Destroyed = 7,
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS

ENGINE_ENUM_NAMES(Shared::Service::Ads::SharedLevelPlay::FS::LifeCycleState, Created, LoadStart, LoadSuccess, LoadFail,
                  ShowStart, ShowSuccess, ShowFail, Destroyed)
