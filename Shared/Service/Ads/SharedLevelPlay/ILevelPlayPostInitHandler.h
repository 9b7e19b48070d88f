// The steps run once the mediation SDK reports a successful start (the consent values pushed to
// the ad SDKs).
#pragma once

#include "Shared/Core/Handler/Routine/IRoutineHandler.h"

namespace Shared::Service::Ads::SharedLevelPlay {

class ILevelPlayPostInitHandler : public virtual Core::Handler::Routine::ICoroutineHandler {};

}  // namespace Shared::Service::Ads::SharedLevelPlay
