// The steps run just before the mediation SDK starts (the Amazon start); each routine's first
// step runs at once, and nothing waits for them.
#pragma once

#include "Shared/Core/Handler/Routine/IRoutineHandler.h"

namespace Shared::Service::Ads::SharedLevelPlay {

class ILevelPlayPreInitHandler : public virtual Core::Handler::Routine::ICoroutineHandler {};

}  // namespace Shared::Service::Ads::SharedLevelPlay
