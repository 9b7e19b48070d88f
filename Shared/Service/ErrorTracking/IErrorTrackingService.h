// Error tracking as the start-up chain sees it: a start-up service with no operations of its own.
#pragma once

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Service::ErrorTracking {

class IErrorTrackingService : public virtual Core::Handler::Routine::Initializable::IInitializable {};

}  // namespace Shared::Service::ErrorTracking
