// Names an Android exit-reason code.
#pragma once

#include "Shared/Service/Tracking/CrashReason.h"

namespace Shared::Service::Crash {

class IAndroidCrashReasonResolver {
 public:
  virtual ~IAndroidCrashReasonResolver() = default;
  virtual Tracking::CrashReason Resolve(int code) const = 0;
};

}  // namespace Shared::Service::Crash
