// The current stretch of use of the app: its id (the Unix milliseconds at which it began), kept up
// to date from the Android activity's pauses and resumes.
#pragma once

#include <cstdint>

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Service::Session {

class ISessionService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  virtual std::int64_t SessionId() const = 0;
};

}  // namespace Shared::Service::Session
