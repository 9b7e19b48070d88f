// Why the app's previous run ended, as the platform recorded it.
#pragma once

#include "Shared/Service/Tracking/CrashReason.h"

namespace Shared::Service::Crash {

class ICrashService {
 public:
  virtual ~ICrashService() = default;
  // CrashReason::None() when nothing is known.
  virtual Tracking::CrashReason GetCrashReason() = 0;
};

}  // namespace Shared::Service::Crash
