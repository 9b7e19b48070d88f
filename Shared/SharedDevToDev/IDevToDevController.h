// What would set the DevToDev SDK up; nothing implements it, the SDK being outside this system.
#pragma once

#include "Shared/SharedDevToDev/IDevToDevConfig.h"

namespace Shared::SharedDevToDev {

class IDevToDevController {
 public:
  virtual ~IDevToDevController() = default;
  virtual IDevToDevController& Setup(const IDevToDevConfig& config) = 0;
};

}  // namespace Shared::SharedDevToDev
