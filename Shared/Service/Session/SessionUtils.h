// The id of a new session.
#pragma once

#include <cstdint>

namespace Shared::Service::Session {

class SessionUtils {
 public:
  // Now, as Unix milliseconds (UTC) of the engine's clock.
  static std::int64_t NewSessionId();
};

}  // namespace Shared::Service::Session
