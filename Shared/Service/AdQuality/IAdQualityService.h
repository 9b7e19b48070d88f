// The ad-quality SDK's start-up task.
#pragma once

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Service::AdQuality {

class IAdQualityService : public virtual Core::Handler::Routine::Initializable::IInitializable {};

}  // namespace Shared::Service::AdQuality
